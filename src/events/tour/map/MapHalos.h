#pragma once

#include "engine/scene/Draft.h"

// What marks the current node of the map, for as long as it is enabled.
namespace radever {

class Image;

/// Around a level: a turning circle and two ripples.
class TreasureTourMapSelectEfx final : public Component {
 public:
  Image* imgCircle = nullptr;
  Image* imgHalo1 = nullptr;
  Image* imgHalo2 = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Around a chest or a medal: one ripple.
class TreasureTourMapSelectEfxChest final : public Component {
 public:
  Image* imgHalo1 = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

Draft SelectEfxLayout();
Draft SelectEfxChestLayout();

}  // namespace radever
