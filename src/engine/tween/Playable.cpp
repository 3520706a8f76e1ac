/*
 * Runs the play head of tweens and sequences. `Advance` adds frame time and calls `Seek`, which
 * finds the loop and passes its eased progress to the subclass's `Show`. A value tween applies
 * that progress; a sequence turns it into a time and seeks its items, which are never advanced
 * themselves. Callbacks may kill a tween midway, so `IsActive` is checked again between steps.
 */
#include "engine/tween/Playable.h"

#include <limits>
#include <ranges>
#include <utility>

#include "engine/core/Failures.h"

namespace radever {
namespace {
// Summed frame times and durations fall a hair short of the round figure.
constexpr float Slack = 1e-5f;
}  // namespace

bool Playable::IsActive() const { return !killed && std::ranges::none_of(lifelines, &Lifeline::IsCut); }

float Playable::TotalDuration() const {
  return loops == Forever ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

void Playable::Advance(float seconds) {
  elapsed += seconds;
  if (elapsed < delay) return;
  Seek(static_cast<float>(elapsed - delay));
  if (complete) Kill();
}

void Playable::Seek(float time) {
  if (!IsActive()) return;
  started = true;

  const bool atEnd = time + Slack >= TotalDuration();
  // Counted in loops: with a duration of 2 and 3 loops, time 5 gives 2.5, so index 2 and progress
  // 0.5. The end counts as progress 1 of the last loop.
  const float position = atEnd ? static_cast<float>(loops) : duration > 0 ? std::max(time, 0.f) / duration : 0;
  const int index = atEnd ? loops - 1 : static_cast<int>(position);
  // Loops that a long step jumps over are still shown to their end, so their effects and callbacks
  // are not lost.
  for (; currentLoop < index && IsActive(); ++currentLoop) {
    ShowLoop(currentLoop, 1);
    if (loop == Loop::Restart && IsActive()) ResetLoop();
  }
  currentLoop = index;
  ShowLoop(index, position - static_cast<float>(index));

  Run(onUpdate);
  // Fires on reaching the end, not on each later seek there; seeking back clears the flag.
  if (!std::exchange(complete, atEnd) && atEnd) Run(onComplete);
}

void Playable::ShowLoop(int index, float progress) {
  if (!IsActive()) return;
  if (loop == Loop::Yoyo && index % 2 == 1) progress = 1 - progress;
  Show(ease ? ease(progress) : progress);
}

void Playable::Rewind() {
  // Resetting a tween that never started would make it take its starting values too early.
  if (started && IsActive()) ResetLoop();
  elapsed = 0;
  currentLoop = 0;
  started = complete = false;
}

void Playable::Kill() {
  // Taken before the flag is set, so `onKill` runs at most once, and not after a lifeline is cut.
  const bool wasActive = IsActive();
  killed = true;
  if (wasActive && onKill) Failures::Guard("A tween's callback", onKill);
}

void Playable::Run(const std::function<void()>& callback) const {
  if (callback && IsActive()) Failures::Guard("A tween's callback", callback);
}

void ValuePlayable::Show(float progress) {
  // Starting values are taken at the first show and kept through loops and rewinds.
  if (!apply) apply = begin();
  apply(progress);
}

void SequencePlayable::Insert(Item item) {
  duration = std::max(duration, item.End());
  // Items with the same start, within the slack, stay in the order of insertion.
  const auto place = std::ranges::upper_bound(items, item.start + Slack, {}, &Item::start);
  items.insert(place, std::move(item));
}

void SequencePlayable::Postpone(float seconds) {
  for (Item& item : items) item.start += seconds;
  lastAppendedAt += seconds;
  duration += seconds;
}

void SequencePlayable::Kill() {
  if (IsActive()) {
    for (const Item& item : items) {
      if (item.tween) item.tween->Kill();
    }
  }
  Playable::Kill();
}

void SequencePlayable::Show(float progress) {
  const float time = progress * duration, before = std::exchange(shown, time);
  if (time < before) {
    // Going back, the latest items are undone first. One not yet begun at `time` gets a negative
    // time, which `Seek` raises to its beginning; callbacks do not run.
    for (const Item& item : items | std::views::reverse) {
      if (item.tween && item.start <= before && item.End() > time) item.tween->Seek(time - item.start);
    }
    return;
  }
  for (size_t i = 0; i < items.size() && items[i].start <= time + Slack && IsActive(); ++i) {
    const Item& item = items[i];
    if (item.tween) {
      // A finished tween is left alone, lest it overwrite what later items have set.
      if (!item.tween->complete) item.tween->Seek(time - item.start);
    } else if (item.start > before + Slack) {
      Failures::Guard("A sequence's callback", item.callback);
    }
  }
}

void SequencePlayable::ResetLoop() {
  for (const Item& item : items | std::views::reverse) {
    if (item.tween) item.tween->Rewind();
  }
  // Below zero, so that a callback at time 0 counts as newly passed when the next loop begins.
  shown = BeforeStart;
}

}  // namespace radever
