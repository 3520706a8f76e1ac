/*
 * Builds tweens that move, scale, rotate and shake a node. Most pair a getter with a setter for
 * `To`, in world, local or anchored coordinates. `LocalMoveBy` and `ShakePosition` use `Custom`
 * instead: they pass a function that, when run, sets up the state and returns the step to apply at
 * each progress.
 */
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace radever::tween {
namespace {

constexpr int X = 0, Y = 1;

// The setter reads the whole position afresh and replaces one component, so tweens along X and Y
// can run on the same node together.
Tween MoveAlong(int axis, Node& node, float to, float duration) {
  const auto set = [&node, axis](float value) {
    Vec3 position = node.LocalPosition();
    position[axis] = value;
    node.SetLocalPosition(position);
  };
  return To(node, [&node, axis] { return node.LocalPosition()[axis]; }, set, to, duration);
}

Tween ScaleAlong(int axis, Node& node, float to, float duration) {
  const auto set = [&node, axis](float value) {
    Vec2 scale = node.Scale();
    scale[axis] = value;
    node.SetScale(scale);
  };
  return To(node, [&node, axis] { return node.Scale()[axis]; }, set, to, duration);
}

// Zero at both ends: the sine starts at 0 and the fading factor finishes at 0. Each swing is half
// a wave; with 10 swings, progress 0.25 gives 1 * 0.75.
float DyingSwing(float progress, float swings) { return std::sin(progress * swings * Pi) * (1 - progress); }

}  // namespace

Tween Move(Node& node, Vec3 to, float duration) {
  return To(node, [&node] { return node.Position(); }, [&node](Vec3 value) { node.SetPosition(value); }, to, duration);
}

Tween LocalMove(Node& node, Vec2 to, float duration) {
  const auto set = [&node](Vec2 value) { node.SetLocalPosition(value); };
  return To(node, [&node] { return node.LocalPosition(); }, set, to, duration);
}

Tween LocalMoveX(Node& node, float to, float duration) { return MoveAlong(X, node, to, duration); }
Tween LocalMoveY(Node& node, float to, float duration) { return MoveAlong(Y, node, to, duration); }

Tween LocalMoveBy(Node& node, Vec2 offset, float duration) {
  return Custom(node, duration, [&node, offset] {
    return [&node, offset, applied = 0.f](float progress) mutable {
      // Adds only the progress gained since the last step, so other movement of the node is kept.
      // With an offset of 100, progress 0.3 and then 0.5 adds 30 and then 20; falling progress
      // takes the offset back.
      node.SetAnchoredPosition(node.AnchoredPosition() + offset * (progress - std::exchange(applied, progress)));
    };
  });
}

Tween AnchoredMove(Node& node, Vec2 to, float duration) {
  const auto set = [&node](Vec2 value) { node.SetAnchoredPosition(value); };
  return To(node, [&node] { return node.AnchoredPosition(); }, set, to, duration);
}

Tween Scale(Node& node, Vec2 to, float duration) {
  return To(node, [&node] { return node.Scale(); }, [&node](Vec2 value) { node.SetScale(value); }, to, duration);
}

Tween Scale(Node& node, float to, float duration) { return Scale(node, Vec2{to}, duration); }
Tween ScaleX(Node& node, float to, float duration) { return ScaleAlong(X, node, to, duration); }
Tween ScaleY(Node& node, float to, float duration) { return ScaleAlong(Y, node, to, duration); }

Tween Rotate(Node& node, float degrees, float duration) {
  const auto set = [&node](float value) { node.SetRotation(value); };
  return To(node, [&node] { return node.Rotation(); }, set, degrees, duration);
}

Tween ShakePosition(Node& node, Vec2 strength, float duration, float vibrato) {
  const auto begin = [&node, strength, swings = vibrato * duration] {
    // The resting place is read when `begin` runs. Each step sets the position from it, so other
    // changes to the anchored position during the shake are overwritten, and progress 1 returns
    // the node there.
    return [&node, strength, swings, rest = node.AnchoredPosition()](float progress) {
      // Different rates on the two axes keep it from sliding along one line.
      node.SetAnchoredPosition(rest +
                               strength * Vec2{DyingSwing(progress, swings), DyingSwing(progress, swings * 1.3f)});
    };
  };
  // Linear, so that the swings stay evenly spaced in time.
  return Custom(node, duration, begin).SetEase(Ease::Linear);
}

}  // namespace radever::tween
