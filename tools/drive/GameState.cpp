/*
 * Takes a snapshot of the running game as plain values. Read asks the global services for the
 * mode, score, panels and board, and the toolkit's inspection functions for what can be pressed
 * and read. The board and its first cell are filled in together or not at all.
 */
#include "drive/GameState.h"

#include <algorithm>

#include "board/IBoardDataService.h"
#include "board/IGameScoreService.h"
#include "board/IGameService.h"
#include "board/view/Board.h"
#include "engine/core/Failures.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/Control.h"
#include "engine/toolkit/Inspection.h"
#include "engine/toolkit/Text.h"
#include "ui/panels/AbstractUIPanel.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

void ReadPanels(const IUIService& ui, GameState& state) {
  const auto stack = ui.StackedPanels();
  for (const AbstractUIPanel* panel : stack) state.panels.push_back(panel->ClassName());
  for (const AbstractUIPanel* panel : ui.LoadedPanels()) {
    // A loaded panel counts as an overlay only when it is shown and not stacked, so no panel lands
    // in both lists.
    if (panel->IsShow() && std::ranges::find(stack, panel) == stack.end()) state.overlays.push_back(panel->ClassName());
  }
  state.locked = ui.IsLockInput();
}

std::vector<std::vector<int>> FacesOf(const BoardGrid& board) {
  std::vector<std::vector<int>> faces(board.Columns());
  for (int column = 0; column < board.Columns(); ++column) {
    // The column is the outer index: a board of 4 columns and 5 rows gives four lists of five, and
    // faces[1][2] is column 1, row 2.
    for (int row = 0; row < board.Rows(); ++row) faces[column].push_back(board[{column, row}].typeId);
  }
  return faces;
}

Rect FirstCellOf(const Board& view) {
  const Vec2 size{view.TileInterval() * Camera::PixelsPerUnit()};
  // The projected point is the cell's middle, so half the size is taken off to get the corner: a
  // middle of (100, 200) and a size of 80 by 80 give (60, 160).
  return {Camera::WorldToScreen(view.CellCenter({0, 0})) - size / 2.f, size};
}

}  // namespace

GameState GameState::Read() {
  const IServiceLocator& services = IServiceLocator::Global();
  const auto& game = services.GetService<IGameService>();
  auto& boardData = services.GetService<IBoardDataService>();
  // Mode and status are the enumerators' numbers, so reordering those enums changes what a script
  // reads.
  GameState state{.mode = static_cast<int>(game.GameMode()),
                  .status = static_cast<int>(game.GameStatus()),
                  .score = services.GetService<IGameScoreService>().Score(),
                  .pairs = boardData.ValidMoveCount().Value(),
                  .buttons = ReadButtons(),
                  .texts = ReadTexts(),
                  .failures = Failures::Count()};
  ReadPanels(services.GetService<IUIService>(), state);
  if (const BoardGrid* board = boardData.Board()) {
    state.board = FacesOf(*board);
    state.cell = FirstCellOf(*Board::Find());
  }
  return state;
}

std::vector<GameState::Button> GameState::ReadButtons() {
  std::vector<Button> buttons;
  // Names may repeat; the order here decides which one a tap by name presses.
  for (const auto& [control, area] : ReachableControls()) buttons.push_back({control->GetNode().Name(), area});
  return buttons;
}

std::vector<GameState::Text> GameState::ReadTexts() {
  std::vector<Text> texts;
  for (const auto* text : VisibleTexts()) texts.push_back({text->GetText(), text->IsClipped(), text->MissingGlyphs()});
  return texts;
}

}  // namespace radever
