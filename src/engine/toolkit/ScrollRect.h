#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/toolkit/Axis.h"
#include "engine/toolkit/Pointer.h"

namespace radever {

class Scrollbar;

/// Lets the player drag, fling and wheel a content that is larger than its parent, the viewport. It moves in unscaled
/// time and clips nothing: put a `RectMask` on the viewport. Its whole rectangle takes presses.
class ScrollRect : public Component, public DragHandler, public WheelHandler, public RaycastTarget {
 public:
  struct Options {
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled past its ends and springs back.
    bool elastic = true;
    bool inertia = true;
    /// The share of a fling's speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Canvas units a notch; 0 ignores the wheel.
    float wheelStep = 180;
  };

  ScrollRect() = default;
  explicit ScrollRect(Options options) : options(options) {}

  void SetAxes(bool horizontal, bool vertical);
  void IgnoreWheel() { options.wheelStep = 0; }
  Scrollbar* GetScrollbar(Axis axis) const { return scrollbars[axis].Get(); }
  void SetScrollbar(Axis axis, Scrollbar* scrollbar);

  /// From (0, 0) at the content's lower left to (1, 1) at its upper right, and beyond while it is pulled past an end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Axis axis, float value);
  /// How far the viewport is from the content's left or top edge, in canvas units.
  float Offset(Axis axis) const;
  /// Like `SetNormalizedPosition`, it stops the movement along that axis; a drag carries on from the new place.
  void SetOffset(Axis axis, float offset);

  /// Of the content, in canvas units a second.
  Vec2 Velocity() const { return velocity; }
  void SetVelocity(Vec2 value);
  void StopMovement() { SetVelocity({}); }

  Rect HitRect() const override;
  bool WantsDrag(Vec2 direction) const override;
  void OnGrab() override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  /// A child of this node, or of a viewport below it. While it is smaller than the viewport it rests at its pivot.
  Node* content = nullptr;
  /// With the normalized position, late in each frame in which the content has moved or either size has changed.
  Signal<Vec2> onValueChanged;

 protected:
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  /// The anchored positions of the content between which it covers the viewport.
  struct Range {
    Vec2 low{}, high{};
    bool operator==(const Range&) const = default;
  };

  bool Scrolls(Axis axis) const { return axis == AxisX ? options.horizontal : options.vertical; }
  Range Travel() const;
  void MoveTo(Axis axis, float position);
  float Coast(Axis axis, float position, const Range& travel, float seconds);
  void Report(const Range& travel);

  Options options;
  std::array<Ref<Scrollbar>, 2> scrollbars;
  Vec2 velocity{};
  Vec2 wheelTravelLeft{};

  bool dragging = false;
  Vec2 pointerAtDragStart{};
  Vec2 contentAtDragStart{};
  Vec2 draggedThisFrame{};

  Vec2 reportedPosition{std::numeric_limits<float>::infinity()};
  Range reportedTravel;
};

}  // namespace radever
