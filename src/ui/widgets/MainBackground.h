#pragma once

#include "framework/GameComponent.h"

namespace radever {

/// Keeps its node at one size in the world, however the canvas around it is scaled.
class MainBackground final : public GameComponent {
  void OnEnable() override;
  void OnDisable() override;
  void Rescale();
};

}  // namespace radever
