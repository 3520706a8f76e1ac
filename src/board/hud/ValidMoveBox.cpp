/*
 * Keeps a label in step with the board's count of possible moves, and builds that label as a
 * HudField column. Registering also invokes the callback, so the label is filled from the start.
 */
#include "board/hud/ValidMoveBox.h"

#include "board/IBoardDataService.h"
#include "board/hud/ScoreBoard.h"
#include "engine/toolkit/Text.h"
#include "ui/kit/Look.h"

namespace radever {

void ValidMoveBox::OnCreate() {
  GetService<IBoardDataService>().ValidMoveCount().RegisterAndInvoke(
      this, [this](int count) { txtMoveCount->SetText(std::to_string(count)); });
}

Draft ValidMoveBoxLayout() {
  const Draft field = HudField("pairs", 150).Named("ValidMoveBox");
  field.Add<ValidMoveBox>().txtMoveCount = kit::Part<Text>(field, "txtValue");
  return field;
}

}  // namespace radever
