#pragma once

#include "ui/kit/Pictures.h"

namespace radever::kit {

/// A jade outline with a tick, over the whole of the chosen one among cells.
inline Draft ChosenMark() {
  const Draft tick = Picture("check", {68, 68}).Pin(Anchor::BottomRight, -2, 2);
  return Plate("rounded_outline", {}, palette::Jade).Stretch().Child(tick);
}

}  // namespace radever::kit
