#pragma once

#include "framework/GameComponent.h"

namespace radever {

/// Opens the medal screen on a page.
class BtnMedal : public GameComponent {
 public:
  int id = 0;

 protected:
  /// An override calls this first.
  void OnCreate() override;
};

/// The main menu's medal button, which appears after the tutorial and the first levels.
class BtnMainMedal final : public BtnMedal {
  void OnCreate() override;
  void UpdateVisibility();
};

}  // namespace radever
