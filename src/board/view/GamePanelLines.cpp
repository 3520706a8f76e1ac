/*
 * Rules the board again at each game start: the old lines go first, then one line is made for
 * every border between two rows or two columns.
 */
#include "board/view/GamePanelLines.h"

#include "board/BoardEvents.h"
#include "board/IBoardDataService.h"

namespace radever {

void GamePanelLines::OnCreate() { RegisterEvent<GameStartEvent>(this, &GamePanelLines::OnGameStart); }

void GamePanelLines::ClearLines() {
  for (Node& line : GetNode().Children()) line.Destroy();
}

void GamePanelLines::OnGameStart() {
  ClearLines();
  const BoardGrid* board = GetService<IBoardDataService>().Board();
  if (!board) return;

  Node& node = GetNode();
  for (int row = 1; row < board->Rows(); ++row) {
    // Anchors are fractions of the node, so 4 rows give lines at 0.25, 0.5 and 0.75. The cast
    // keeps the division from rounding down to 0.
    const float y = static_cast<float>(row) / board->Rows();
    Instantiate(horizontalLine, &node).SetAnchors({0, y}, {1, y});
  }
  for (int column = 1; column < board->Columns(); ++column) {
    const float x = static_cast<float>(column) / board->Columns();
    Instantiate(verticalLine, &node).SetAnchors({x, 0}, {x, 1});
  }
}

}  // namespace radever
