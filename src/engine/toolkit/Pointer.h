#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawState.h"

namespace radever {

class Node;

/// The state of one press. Positions are in pixels from the bottom left of the screen.
struct PointerEvent {
  Vec2 position{};
  Vec2 pressPosition{};

  /// Where the pointer is in a node's own space.
  Vec2 In(const Node& node) const;
};

/// For components that take presses. A press goes to the nearest node, from the one that was hit upwards, with such a
/// component running, and to every one of them on it. Each down is followed by an up for as long as the node exists.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when a list around the node takes the press over as a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the up, when the pointer was released on the node and nothing has covered it meanwhile.
  virtual void OnPointerClick(const PointerEvent&) {}
};

/// For components that take drags; found like press handlers. Each begin is followed by an end.
class DragHandler {
 public:
  /// In canvas units.
  static constexpr float DefaultThreshold = 20;

  virtual ~DragHandler() = default;
  /// How far a press may wander before it is a drag. The least on the node counts.
  virtual float DragThreshold() const { return DefaultThreshold; }
  /// A drag that sets out the wrong way is offered to the handlers further up first.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }

  /// A press that may become a drag has begun.
  virtual void OnGrab() {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// In every frame in which the pointer moved, that of the begin too.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// For components that the mouse wheel works on; found like press handlers.
class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  /// Positive is away from the player.
  virtual void OnWheel(float notches) = 0;
};

/// For components that stop the pointer.
class RaycastTarget {
 public:
  virtual ~RaycastTarget() = default;
  virtual bool IsRaycastTarget() const { return true; }
  /// In the node's own space.
  virtual Rect HitRect() const = 0;
  /// Its place in the drawing order, given the one that its node inherits.
  virtual SortKey HitKey(SortKey inherited) const { return inherited; }
};

}  // namespace radever
