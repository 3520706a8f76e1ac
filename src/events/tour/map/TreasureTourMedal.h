#pragma once

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

class Button;
class Image;
class Locker;

/// A medal on the map. Until it is won it is grey and locked, and a tap only rattles it.
class TreasureTourMedal final : public GameComponent {
 public:
  void Init(int id, bool done);

  Image* img = nullptr;
  Button* btn = nullptr;
  Locker* locker = nullptr;

 private:
  void OnCreate() override;
  void OnClick();
};

Draft TreasureTourMedalLayout();

}  // namespace radever
