#pragma once

#include "board/Boards.h"
#include "board/IBoardDataService.h"
#include "board/commands/StartCommands.h"
#include "board/levels/INormalLevelService.h"
#include "board/view/Board.h"
#include "engine/render/Camera.h"
#include "screens/game/UIGame.h"
#include "support/GameTest.h"
#include "ui/panels/IUIService.h"

namespace radever {

/// The game screen on a board of the test's choosing, without the way there through the splash and the menu.
class BoardScreenTest : public GameTest {
 protected:
  // No experiment takes the undo button away in this locale.
  BoardScreenTest() { options.locale = "en_GB"; }

  /// By default late enough for the beginner's aids to be over.
  void Open(const BoardGrid& board, int level = 3) {
    const auto save = std::make_shared<NormalGameSave>();
    save->board = board;
    save->level = level;
    if (!IsAttached()) Start();
    GetService<INormalLevelService>().CurrentLevel().SetValue(level);
    UI().ClearAll();
    UI().ShowUI<UIGame>([this, save](UIGame&) { SendCommand<CmdStartSave>(save); });
    AwaitPanel("UIGame");
  }

  IUIService& UI() const { return GetService<IUIService>(); }
  const BoardGrid& Model() const { return *GetService<IBoardDataService>().Board(); }
  std::string Picture() const { return PictureOf(Model()); }
  bool IsHintShown() const { return std::ranges::count(State().overlays, "UIHintLayer") > 0; }

  /// On the screen; fractions of a cell are welcome.
  Vec2 At(float column, float row) const {
    const Rect first = *State().cell;
    return first.Center() + Vec2{column, row} * first.size;
  }

  /// Where the tile that the model has in a cell is drawn, in cells.
  Vec2 DrawnAt(Vec2i cell) const {
    const Vec2 screen = Camera::WorldToScreen(Board::Find()->ViewOf(Model()[cell].uniqueId)->animRoot->Position());
    return (screen - At(0, 0)) / State().cell->size;
  }

  /// Lets the animations end, after which exactly the model's tiles must be drawn, whole and each on its cell.
  void ExpectViewMatchesModel() {
    Seconds(2);
    const auto views = Board::Find()->root->GetAllInChildren<Tile>();
    EXPECT_EQ(std::ssize(views), Model().GetTilesLeft());
    for (const Tile* view : views) {
      const Vec2i cell = Model().GetPositionByUId(view->Data().uniqueId);
      ASSERT_EQ(Model().TryGetTile(cell), view->Data());
      EXPECT_LT(glm::distance(DrawnAt(cell), Vec2{cell}), 0.001f) << cell.x << ',' << cell.y;
      EXPECT_EQ(view->GetNode().Scale(), Vec2{1});
      EXPECT_EQ(view->GetNode().Rotation() + view->animRoot->Rotation(), 0);
    }
  }
};

}  // namespace radever
