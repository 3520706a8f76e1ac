/*
 * Draws the celebration of a combo: a number built from digit sprites, particle effects, and two
 * lights circling a rectangle. `ComboNum` replays one tween sequence, found again by its id, and
 * rebuilds its digit nodes for each number. The lights keep no progress of their own, as
 * `RectangleMovement` works out their place from the clock.
 */
#include "board/hud/Combo.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/UiTweens.h"

namespace radever {

namespace {

constexpr const char* ComboTweenId = "combo_num";

}  // namespace

void ComboNum::OnCreate() {
  cg->SetAlpha(0);
  cg->SetBlocksRaycasts(false);
  cg->SetInteractable(false);
  root->SetScale(0);
  goCombo->SetScale(0);
}

void ComboNum::Show(int combo) {
  // Comes before the test, so a combo below the minimum also clears the number still on screen.
  Hide();
  if (combo < MinShownCombo || !GetNode().IsActiveInScene()) return;

  SetDigits(combo);
  goCombo->SetScale(0);
  root->SetScale(3);
  Sequence{*this}
      .AppendCallback([this] { cg->SetAlpha(1); })
      .Append(tween::Scale(*goCombo, 1.f, 0.3f).SetEase(Ease::OutBack))
      .Join(tween::Scale(*root, 1.f, 0.3f).SetEase(Ease::OutBack))
      .AppendInterval(0.5f)
      .Append(tween::Fade(*cg, 0, 0.5f))
      .SetId(ComboTweenId);
}

void ComboNum::Hide() {
  tween::Kill(ComboTweenId, /*complete=*/true);
  // Set after the kill, so the number ends up hidden whatever the completed sequence did to the
  // alpha.
  cg->SetAlpha(0);
}

void ComboNum::SetDigits(int combo) {
  const std::string digits = std::to_string(combo);
  const int count = static_cast<int>(digits.size());
  while (root->ChildCount() < count) root->AddChild("Digit").Add<Image>({.raycastTarget = false});
  while (root->ChildCount() > count) root->Child(count).DestroyNow();

  for (int i = 0; i < count; ++i) {
    auto& image = root->Child(i).Require<Image>();
    // The digit itself is the index, so `numSprites` must be ordered from 0 to 9.
    image.SetSprite(numSprites.at(digits[i] - '0'));
    image.SetNativeSize();
    image.GetNode().SetLocalPosition(Vec2{i * DigitSpacing, 0});
  }
  // Centres the row by moving its parent: three digits at 0, 70.5 and 141 with the parent at -70.5
  // lie at -70.5, 0 and 70.5.
  root->SetAnchoredPosition({(1 - count) * DigitSpacing / 2, root->AnchoredPosition().y});
}

void ComboScreenEffect::Play() {
  for (ParticleSystem* system : particleSystems) system->Play();
}

void ComboScreenEffect::Clear() {
  for (ParticleSystem* system : particleSystems) {
    // `Stop` ends the emission and `Clear` removes the particles still in flight.
    system->Stop();
    system->Clear();
  }
}

RectangleMovement::Pose RectangleMovement::GetPositionAndAngle(double t) const {
  // Subtracting 90 makes straight up 0; a point directly to the right gives -90.
  const auto pose = [](double x, double y) { return Pose{x, y, std::fmod(std::atan2(y, x) * 57.29578 - 90, 360)}; };
  // Folds the distance into one lap, then the edges are tried in turn: top, right, bottom, left.
  // For 644 by 151 at speed 500, t = 2 gives d = 1000, which falls on the bottom edge at x = 322 -
  // 205 = 117, y = -75.5.
  const double d = std::fmod(velocity * t, perimeter);
  if (d < width) return pose(d - width / 2, height / 2);
  if (d < width + height) return pose(width / 2, height / 2 - (d - width));
  if (d < 2 * width + height) return pose(width / 2 - (d - width - height), -height / 2);
  return pose(-width / 2, (d - 2 * width - height) - height / 2);
}

void ComboHalo::OnUpdate() {
  const auto pose = movement.GetPositionAndAngle(Time::Now());
  const Vec2 position{pose.x, pose.y};
  lightBall->SetLocalPosition(position);
  // The rectangle is centred on the origin, so the negated point lies on it too, exactly half a
  // lap away.
  lightBall2->SetLocalPosition(-position);
}

}  // namespace radever
