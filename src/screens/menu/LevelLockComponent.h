#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

class Image;
class Text;

/// A padlock that rattles when the player tries it.
class Locker final : public Component {
 public:
  void Shake();
};

/// Darkens its button under a padlock until enough levels are finished, and answers presses meanwhile by saying when it
/// opens. The button's own component gets the same presses, and must ask `Locked` before it acts.
class LevelLockComponent final : public GameComponent {
 public:
  bool Locked() const { return locked; }

  int unlockLevel = 0;
  Locker* locker = nullptr;

 private:
  void OnCreate() override;
  void OnLevelChange(int level);
  void OnClick();
  /// Every picture and text of the button but the padlock, dimmed from the colour each had when it was first seen.
  template <class Graphic>
  void Dim(const std::vector<Graphic*>& graphics, std::unordered_map<Graphic*, Color>& baseColors) const;

  std::vector<Image*> images;
  std::vector<Text*> texts;
  std::unordered_map<Image*, Color> imageColors;
  std::unordered_map<Text*, Color> textColors;
  bool locked = false;
};

Draft LockerLayout(float size);
/// Gives a finished button its padlock and `LevelLockComponent`.
Draft LockedUntil(int unlockLevel, const Draft& button);

}  // namespace radever
