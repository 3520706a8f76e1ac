/*
 * Builds endless tweens, which the base class starts on enabling and kills on disabling. A killed
 * loop may stop halfway, so each Begin first resets what its own tween moves. Position and
 * rotation are noted at creation; scale simply goes back to 1.
 */
#include "ui/widgets/IdleAnimations.h"

namespace radever {

void IdleAnimation::OnCreate() {
  originPos = GetNode().AnchoredPosition();
  originEuler = GetNode().Rotation();
}

Tween AutoRoll::Begin() {
  GetNode().SetAnchoredPosition(originPos);
  return tween::LocalMoveX(GetNode(), options.targetPos.x, options.duration)
      .SetDelay(options.delay)
      .SetEase(Ease::Linear)
      .SetLoops(Forever);
}

Tween AutoShake::Begin() {
  GetNode().SetRotation(originEuler);
  return tween::Rotate(GetNode(), options.shakeStrength, options.duration)
      .SetEase(Ease::InOutQuad)
      .SetLoops(Forever, Loop::Yoyo);
}

Tween JumpIdleAnim::Begin() {
  Node& node = GetNode();
  node.SetAnchoredPosition(originPos);
  node.SetScale(1);
  // The hop rises from 0.6 to 0.9 and lands at 1.2. The first stretch starts at 1.0, still in the
  // air, and ends at 1.2 too, where the appended wobbles take over until 2.6.
  return Sequence{*this}
      .Insert(0.6f, tween::AnchoredMove(node, originPos + Vec2{0, 40}, 0.3f))
      .Insert(0.9f, tween::AnchoredMove(node, originPos, 0.3f).SetEase(Ease::InQuad))
      .Insert(1.0f, tween::Scale(node, {0.8f, 1.2f}, 0.2f))
      .Append(tween::Scale(node, {1.2f, 0.8f}, 0.2f))
      .Append(tween::Scale(node, 1, 0.2f))
      .Append(tween::Scale(node, {0.9f, 1.1f}, 0.2f))
      .Append(tween::Scale(node, 1, 0.3f))
      .Append(tween::Scale(node, {1.1f, 0.9f}, 0.2f))
      .Append(tween::Scale(node, 1, 0.3f))
      .SetLoops(Forever);
}

Tween TreasureTourBtnAnim::Begin() {
  Node& node = GetNode();
  node.SetScale(1);
  node.SetRotation(0);
  return Sequence{*this}
      .AppendInterval(1)
      .Append(tween::Scale(node, 1.2f, 0.5f).SetEase(Ease::InOutSine))
      .Join(tween::Rotate(node, 5, 0.5f).SetEase(Ease::InOutSine))
      .AppendInterval(0.1f)
      .Append(tween::Scale(node, 1, 0.5f).SetEase(Ease::InOutSine))
      .Join(tween::Rotate(node, 0, 0.5f).SetEase(Ease::InOutSine))
      .AppendInterval(3)
      .SetLoops(Forever);
}

}  // namespace radever
