/*
 * Takes one input lock on construction and gives it back once, from whichever scope object holds
 * the manager by then.
 */
#include "ui/panels/LockInputScope.h"

#include "ui/panels/IUIManager.h"

namespace radever {

LockInputScope::LockInputScope(IUIManager& ui) : manager(ui) { ui.SetLockInput(true); }

LockInputScope& LockInputScope::operator=(LockInputScope&& other) noexcept {
  Dispose();
  manager = std::exchange(other.manager, {});
  return *this;
}

void LockInputScope::Dispose() {
  // The field is emptied first, so a second call does nothing.
  if (const auto held = std::exchange(manager, {})) held->SetLockInput(false);
}

}  // namespace radever
