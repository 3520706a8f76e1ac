/*
 * Switches the state and the optional mark, notifying listeners last and only when the state
 * really changes.
 */
#include "engine/toolkit/ToggleButton.h"

#include "engine/scene/Node.h"

namespace radever {

void ToggleButton::SetIsOn(bool on) {
  if (on == isOn) return;
  SetIsOnWithoutNotify(on);
  onValueChanged(on);
}

void ToggleButton::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  if (mark) mark->SetActive(on);
}

}  // namespace radever
