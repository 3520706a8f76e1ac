/*
 * Turns drags, flings, wheel notches and scrollbar moves into the anchored position of `content`.
 * The pointer and wheel handlers record or shift state; once a frame `OnLateUpdate` flushes the
 * layout, takes the limits from `Travel`, and either measures the speed of the drag or lets
 * `Coast` carry the content on. `Report` then tells the scrollbars and listeners. `velocity` and
 * `wheelTravelLeft` hold the movement still to come. Scrollbar moves arrive through
 * `SetNormalizedPosition`, and no loop arises because `Scrollbar::Show` does not notify.
 */
#include "engine/toolkit/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/Scrollbar.h"

namespace radever {
namespace {

// Exponential decay only approaches zero, so below these limits the movement is ended outright.
constexpr float RestSpeed = 5;
constexpr float RestDistance = 0.5f;
/// Each per second: how fast the spring pulls, the wheel's step is used up, and the measured speed forgets the past.
constexpr float SpringRate = 18, WheelRate = 20, SpeedMemoryRate = 20;

/// The further the content is pulled past an end the less it gives, and never a whole viewport.
float RubberBand(float pull, float viewLength) {
  // Small pulls are followed at 0.55 of their length, and the result nears `viewLength` without
  // reaching it: in a viewport of 100, a pull of 100 gives 55 / 1.55, about 35.
  constexpr float give = 0.55f;
  return pull * give / (1 + std::abs(pull) * give / std::max(viewLength, 1.f));
}

/// One exact step of a critically damped spring; answers what is left of the stretch.
float Relax(float stretch, float& speed, float seconds) {
  const float drift = (speed + SpringRate * stretch) * seconds;
  const float decay = std::exp(-SpringRate * seconds);
  speed = (speed - SpringRate * drift) * decay;
  return (stretch + drift) * decay;
}

}  // namespace

void ScrollRect::SetAxes(bool horizontal, bool vertical) {
  options.horizontal = horizontal;
  options.vertical = vertical;
}

void ScrollRect::SetScrollbar(Axis axis, Scrollbar* scrollbar) {
  if (scrollbars[axis] == scrollbar) return;
  if (scrollbars[axis]) scrollbars[axis]->onValueChanged.RemoveAll(this);
  scrollbars[axis] = scrollbar;
  if (scrollbar) scrollbar->onValueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
  // No real position equals infinity, so the next late update reports and sets up the new bar.
  reportedPosition = Vec2{std::numeric_limits<float>::infinity()};
}

ScrollRect::Range ScrollRect::Travel() const {
  const Rect view = content->Parent()->LocalRect();
  const Vec2 size = glm::max(content->Size() * content->Scale(), view.size);
  const Vec2 anchors = glm::mix(content->AnchorMin(), content->AnchorMax(), content->Pivot());
  // For a content 300 high in a viewport of 100, with anchors and pivot at the top, low is 0 and
  // shows the top, high is 200 and shows the bottom. A smaller content counts as viewport-sized,
  // so low equals high.
  const Vec2 low = view.size * (1.f - anchors) - size * (1.f - content->Pivot());
  return {low, low + (size - view.size)};
}

Vec2 ScrollRect::NormalizedPosition() const {
  Vec2 normalized = Anchor::TopLeft;
  if (!content) return normalized;
  const auto [low, high] = Travel();
  for (const Axis axis : BothAxes) {
    // The position falls from high to low as the value rises. Without travel the top-left value
    // stays, which avoids dividing by zero.
    if (high[axis] > low[axis]) normalized[axis] = (high - content->AnchoredPosition())[axis] / (high - low)[axis];
  }
  return normalized;
}

void ScrollRect::SetNormalizedPosition(Axis axis, float value) {
  if (!content) return;
  layout::Flush();
  const auto [low, high] = Travel();
  const float position = std::lerp(high[axis], low[axis], value);
  // Whoever eases towards a value would otherwise keep the screen drawing for ever.
  if (std::abs(position - content->AnchoredPosition()[axis]) > 0.01f) MoveTo(axis, position);
}

float ScrollRect::Offset(Axis axis) const {
  if (!content) return 0;
  const Vec2 position = content->AnchoredPosition();
  return axis == AxisX ? Travel().high.x - position.x : position.y - Travel().low.y;
}

void ScrollRect::SetOffset(Axis axis, float offset) {
  if (content) MoveTo(axis, axis == AxisX ? Travel().high.x - offset : Travel().low.y + offset);
}

void ScrollRect::MoveTo(Axis axis, float position) {
  Vec2 moved = content->AnchoredPosition();
  // Shifting the drag's origin by the same amount lets a running drag continue from here instead
  // of jumping back.
  contentAtDragStart[axis] += position - std::exchange(moved[axis], position);
  content->SetAnchoredPosition(moved);
  velocity[axis] = wheelTravelLeft[axis] = 0;
}

void ScrollRect::SetVelocity(Vec2 value) {
  velocity = value;
  wheelTravelLeft = {};
}

Rect ScrollRect::HitRect() const { return GetNode().LocalRect(); }

bool ScrollRect::WantsDrag(Vec2 direction) const {
  return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? AxisX : AxisY);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragging = true;
  pointerAtDragStart = event.In(*content->Parent());
  contentAtDragStart = content->AnchoredPosition();
  StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!dragging || !content) return;
  const Node& viewport = *content->Parent();
  const auto [low, high] = Travel();
  // Measured from the start of the drag, so the rubber band acts on the whole pull and does not
  // compound between events.
  const Vec2 pulled = contentAtDragStart + event.In(viewport) - pointerAtDragStart;
  Vec2 position = content->AnchoredPosition();
  for (const Axis axis : BothAxes) {
    if (!Scrolls(axis)) continue;
    position[axis] = std::clamp(pulled[axis], low[axis], high[axis]);
    if (options.elastic) position[axis] += RubberBand(pulled[axis] - position[axis], viewport.Size()[axis]);
  }
  draggedThisFrame += position - content->AnchoredPosition();
  content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  dragging = false;
  if (!options.inertia) StopMovement();
}

void ScrollRect::OnWheel(float notches) {
  if (dragging) return;
  velocity = {};
  wheelTravelLeft += (options.vertical ? Vec2{0, -1} : Vec2{1, 0}) * notches * options.wheelStep;
}

void ScrollRect::OnDisable() {
  dragging = false;
  StopMovement();
}

void ScrollRect::OnLateUpdate() {
  if (!content) return;
  // The ends must be those of the content as it will be drawn.
  layout::Flush();
  const Range travel = Travel();
  const float seconds = Time::UnscaledDelta();
  const Vec2 dragged = std::exchange(draggedThisFrame, {});
  if (!dragging) {
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : BothAxes) {
      if (Scrolls(axis)) position[axis] = Coast(axis, position[axis], travel, seconds);
    }
    content->SetAnchoredPosition(position);
  } else if (seconds > 0) {
    // At 60 frames a second the old speed keeps about 72% of the weight, so one jerky frame hardly
    // sets the fling, and holding still lets it fade.
    velocity = Lerp(dragged / seconds, velocity, std::exp(-SpeedMemoryRate * seconds));
  }
  if (content->AnchoredPosition() != reportedPosition || travel != reportedTravel) Report(travel);
}

float ScrollRect::Coast(Axis axis, float position, const Range& travel, float seconds) {
  const auto within = [&](float value) { return std::clamp(value, travel.low[axis], travel.high[axis]); };
  float& speed = velocity[axis];

  // The spring comes first, then the wheel, then the fling; just one of them moves the axis in a
  // frame.
  if (const float stretch = position - within(position); stretch != 0 && options.elastic) {
    wheelTravelLeft[axis] = 0;
    const float left = Relax(stretch, speed, seconds);
    if (std::abs(left) >= RestDistance) return within(position) + left;
    speed = 0;
    return within(position);
  }
  if (float& left = wheelTravelLeft[axis]; left != 0) {
    // Cut to what remains before the end, so the wheel cannot stretch the content. A notch of 180
    // then moves about 51 units in a first frame of 1/60 s.
    left = within(position + left) - position;
    const float step = std::abs(left) < 4 * RestDistance ? left : left * (1 - std::exp(-WheelRate * seconds));
    left -= step;
    return within(position + step);
  }
  speed *= std::pow(options.decelerationRate, seconds);
  if (std::abs(speed) < RestSpeed) speed = 0;
  position += speed * seconds;
  // An elastic content may run past the end here; the spring takes over next frame with the speed
  // it still has.
  if (options.elastic || position == within(position)) return position;
  speed = 0;
  return within(position);
}

void ScrollRect::Report(const Range& travel) {
  // Stored before the listeners run, so a move they make is reported again next frame.
  reportedPosition = content->AnchoredPosition();
  reportedTravel = travel;
  const Vec2 normalized = NormalizedPosition();
  const Vec2 view = glm::max(content->Parent()->Size(), Vec2{1});
  for (const Axis axis : BothAxes) {
    if (scrollbars[axis]) scrollbars[axis]->Show(normalized[axis], (view / (view + travel.high - travel.low))[axis]);
  }
  onValueChanged(normalized);
}

}  // namespace radever
