#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sorting.h"

namespace radever {

class Camera;

/// A sorted piece of interface. The outermost canvas covers the screen and scales what is below it; one inside another
/// keeps the rectangle that it is given and only sorts.
class Canvas : public Sorting {
 public:
  enum class ScreenMatch {
    /// The canvas is at least the reference resolution each way.
    Expand,
    /// At most.
    Shrink,
    WidthOrHeight,
  };

  struct Scaler {
    Vec2 referenceResolution{1080, 1920};
    ScreenMatch match = ScreenMatch::Expand;
    /// For `WidthOrHeight`: 0 matches the width, 1 the height.
    float matchWidthOrHeight = 1;

    /// Screen pixels in one canvas unit.
    float FactorFor(Vec2 screenSize) const;
  };

  struct Options {
    SortingLayer layer = SortingLayer::UI;
    int order = 0;
    bool overrideSorting = true;
    Scaler scaler;
  };

  Canvas();
  explicit Canvas(Options options);

  /// The outermost canvas's camera, if it was given one.
  Camera* GetCamera() const;
  void SetCamera(Camera* value);

 protected:
  void OnCreate() override { OnParentChanged(); }
  void OnEnable() override { CoverScreen(); }
  void OnUpdate() override { CoverScreen(); }
  void OnParentChanged() override;

 private:
  Canvas* Outer() const;
  void CoverScreen();

  Scaler scaler;
  Ref<Camera> camera;
  bool outermost = false;
};

}  // namespace radever
