#pragma once

#include "framework/GameComponent.h"

namespace radever {

/// Gives a pulse when its node's button is clicked.
class VibrateBtn : public GameComponent {
 private:
  void OnCreate() override;
};

}  // namespace radever
