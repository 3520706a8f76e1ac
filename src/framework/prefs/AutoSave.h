#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace radever {

/// Raises its signal when the game is paused or loses focus; once for the two when they come together.
class AutoSave : public Component {
 public:
  /// On a node of its own that survives scene loads.
  static AutoSave& Create();

  Signal<>& OnAutoSave() { return onAutoSave; }

 private:
  void OnPause(bool paused) override { OnNotice(paused); }
  void OnFocus(bool focused) override { OnNotice(!focused); }
  void OnNotice(bool leaving);

  Signal<> onAutoSave;
  /// Lasts until the next notice, however many frames that takes.
  bool savedThisFrame = false;
};

}  // namespace radever
