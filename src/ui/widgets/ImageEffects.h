#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/Pointer.h"
#include "engine/tween/Tween.h"

namespace radever {

class Control;
class Image;
class ScrollRect;

/// An image that shows a loading icon until its sprite arrives.
class AsyncImg final : public Component {
 public:
  void ShowLoadingIcon();
  void SetSprite(const Sprite& sprite, bool fadeIn) { Reveal(sprite, fadeIn ? 0.3f : 0); }
  /// Answers false, and changes nothing, when no sprite comes or this component is gone by then.
  Task<bool> SetSpriteAsync(Task<Sprite> sprite, bool fadeIn);

  Node* goLoading = nullptr;

 private:
  static Task<bool> RevealOnArrival(Ref<AsyncImg> target, Task<Sprite> arrival, float fadeTime);
  void Reveal(const Sprite& sprite, float fadeTime);

  Tween fade;
};

/// Sends a shine across its image every three seconds.
class AutoSweep final : public Component {
  void OnEnable() override;
  void OnDisable() override { tween::Kill(this); }
};

/// Sends a shine across an image when the button beside it is pressed.
class SweepBtn final : public Component, public PressHandler {
 public:
  bool Interactable() const;
  void OnPointerDown(const PointerEvent&) override;

  Image* imgSweep = nullptr;

 private:
  void OnCreate() override;
  // Its image may well outlive it, and must not go on shining for a button that is gone.
  void OnDestroy() override { tween::Kill(this); }
};

/// Scrolls the texture of its image along with a list.
class ImageUVScrollBaseOnScrollRect final : public Component {
 public:
  ScrollRect* baseOn = nullptr;
  float ratio = 0.00001f;
  Vec2 direction{0, -1};

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Scroll(Vec2 to);

  Vec2 offset{};
};

/// A star that is lit or not, on an image.
class StarCtrl final : public Component {
 public:
  void SetStar(bool on);

  Sprite starOn, starOff;
};

/// The stars on and below its node.
class StarsCtrl final : public Component {
 public:
  /// Lights that many, from the first.
  void SetStars(int count);

 private:
  void OnCreate() override { stars = GetNode().GetAllInChildren<StarCtrl>(); }

  std::vector<StarCtrl*> stars;
};

}  // namespace radever
