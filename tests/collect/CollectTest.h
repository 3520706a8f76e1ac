#pragma once

#include "board/saves/GameSave.h"
#include "events/activities/IActivityService.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/ICollectChallengeService.h"
#include "play/BoardScreenTest.h"
#include "player/data/IPropDataService.h"

namespace radever {

class UIMain;

/// A player who has unlocked the challenge, on Monday 2 March 2026 at nine.
class CollectTest : public BoardScreenTest {
 protected:
  static constexpr int Level = 12;

  void Begin() {
    Store().SetInt("GuideFirstRun", 1);
    Store().SetInt("CurrentNormalLevel", Level);
    Start();
  }

  /// As a return to the main menu would find things at that time.
  void SetClock(std::string_view time) {
    Device().Clock().SetLocalTime(time);
    Activities().RefreshAll();
  }

  IActivityService& Activities() const { return GetService<IActivityService>(); }
  ICollectChallengeService& Challenge() const { return GetService<ICollectChallengeService>(); }
  CollectChallengeActivity& On(const std::string& weekday) const {
    return *Activities().GetActivity<CollectChallengeActivity>("CollectChallengeActivity" + weekday);
  }
  CollectChallengeActivity& Monday() const { return On("Monday"); }

  /// Hints and shuffles.
  std::pair<int, int> Props() const {
    auto& props = GetService<IPropDataService>();
    return {props.Hint().Value(), props.Shuffle().Value()};
  }

  /// Resumes a game of three pairs side by side: items in rows 0 and 1, plain tiles in row 2.
  void OpenItemBoard() {
    BoardGrid board = Draw({"BB..", "..AA", "AA.."});
    for (const Vec2i cell : {Vec2i{0, 0}, {1, 0}, {2, 1}, {3, 1}}) board[cell].typeId = TileConst::CollectChallengeId;
    Open(board, Level);
  }

  void PairRow(int row) { Tap(At(row == 1 ? 2 : 0, row)); }

  int ItemsOnBoard() const {
    return static_cast<int>(std::ranges::count(Model().OccupiedCells(), TileConst::CollectChallengeId,
                                               [this](Vec2i cell) { return Model()[cell].typeId; }));
  }

  /// Shows the main menu and turns down whatever it offers.
  void OpenMenu() {
    UI().ClearAll();
    UI().ShowUI<UIMain>();
    Seconds(1.5);
    for (int popUps = 0; popUps < 8 && TopPanel() != "UIMain"; ++popUps) {
      Back();
      Seconds(1.5);
    }
  }
};

}  // namespace radever
