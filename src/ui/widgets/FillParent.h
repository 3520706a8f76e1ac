#pragma once

#include "engine/scene/Node.h"

// These cover their parent without changing shape; what does not fit sticks out evenly at two edges.
namespace radever {

class Image;

/// Fits once, in its first frame.
class FillParentRectTransform : public Component {
 public:
  void FillParent();

  /// Only its shape matters.
  Vec2 preferSize{1080, 1920};

 protected:
  void OnStart() override { FillParent(); }
};

/// Fits when it is created, and again whenever the parent or the shape changes.
class AutoFillParentRectTransform : public FillParentRectTransform {
 protected:
  void OnCreate() override { Refit(); }
  void OnLateUpdate() override { Refit(); }
  virtual void Refit();

 private:
  Vec2 lastPreferSize{};
  Rect lastParentRect;
};

/// The same in the shape of its image's sprite, while there is one.
class AutoFillParentImage final : public AutoFillParentRectTransform {
 private:
  void OnCreate() override;
  void Refit() override;

  Image* image = nullptr;
};

}  // namespace radever
