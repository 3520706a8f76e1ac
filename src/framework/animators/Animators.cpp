/*
 * Animates nodes a little on every update. The bob and the rotator add a step to what the node
 * already has, so other movement is kept, while the pendulum and the twinkle compute their value
 * afresh from the clock.
 */
#include "framework/animators/Animators.h"

#include "engine/core/Time.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace radever {

namespace {

/// The sine of a time that may have grown too large for a float.
float Wave(double seconds, float speed) { return static_cast<float>(std::sin(seconds * speed)); }

}  // namespace

void AutoDiper::OnCreate() { initTime = Time::Now(); }

void AutoDiper::OnUpdate() {
  // The step is a velocity times the frame's length, so the sine adds up to 1 - cos: the node
  // leaves its start to one side and comes back.
  const float step = options.power * Time::Delta() * Wave(Time::Now() - initTime, options.speed);
  GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + options.direction * step);
}

void AutoPendulum::OnUpdate() {
  if (options.duration <= 0) return;
  // With a duration of 2, a time of 3 gives a factor of 1 - 1 / 2 = 0.5, half-way back to `from`.
  const auto time = static_cast<float>(std::fmod(Time::Now(), 2 * options.duration));
  const float factor = 1 - std::abs(time - options.duration) / options.duration;
  // Mixing rotations, not angles, takes the shorter way round.
  const float halfArc = Radians(std::remainder(options.to - options.from, 360.f)) / 2;
  // From 350 to 10 the half arc is 10 degrees; at factor 0.5 the mix points to 5, which doubled
  // gives 360.
  const Vec2 mixed = Lerp(Vec2{1, 0}, Vec2{std::cos(halfArc), std::sin(halfArc)}, factor);
  GetNode().SetRotation(options.from + 2 * std::atan2(mixed.y, mixed.x) / Radians(1));
}

void AutoRotator::OnEnable() { GetNode().SetRotation(0); }

void AutoRotator::OnUpdate() {
  const float turned = 360 * options.speed * Time::Delta();
  GetNode().SetRotation(std::fmod(GetNode().Rotation() + (options.clockwise ? -turned : turned), 360.f));
}

void AutoTwinkle::OnCreate() { drawable = GetNode().Get<Drawable>(); }

void AutoTwinkle::OnUpdate() {
  const float brightness = 0.5f + 0.5f * Wave(Time::Now() + options.offsetTime, options.speed);
  if (drawable) drawable->SetAlpha(Lerp(options.alphaRange.x, options.alphaRange.y, brightness));
}

}  // namespace radever
