/*
 * Implements the handles through which animations are set up and steered. Each handle shares a
 * Playable, and its setters and commands go through Configure, which acts only while that Playable
 * is active. Custom and the Sequence constructor add new Playables to the current TweenPlayer,
 * which has to exist by then and advances them from there. Inserting a tween into a Sequence marks
 * it nested, after which the player and the searches by key pass it over.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/tween/Playable.h"
#include "engine/tween/TweenPlayer.h"

namespace radever {
namespace {

// The cast is unchecked; it relies on the Sequence constructor having made a SequencePlayable.
SequencePlayable& TimelineOf(const std::shared_ptr<Playable>& playable) {
  if (!playable) throw std::logic_error("An empty Sequence cannot be filled; make it with Sequence{owner}");
  return static_cast<SequencePlayable&>(*playable);
}

}  // namespace

// The change runs before this returns, so the setters' lambdas may capture arguments by reference;
// what a Playable keeps for later has to be copied or moved into it. On an empty or inactive
// handle the change is skipped.
template <class Change>
Tween Tween::Configure(Change change) const {
  // A copy, because a callback may overwrite the very handle that this was called on.
  Tween self{playable};
  if (IsActive()) change(*self.playable);
  return self;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
  return Configure([=](Playable& p) { p.ease = [=](float t) { return Evaluate(ease, t, overshoot); }; });
}

Tween Tween::SetEase(Curve curve) const {
  return Configure([&](Playable& p) { p.ease = [curve = std::move(curve)](float t) { return curve.Evaluate(t); }; });
}

Tween Tween::SetDelay(float seconds) const {
  return Configure([=](Playable& p) { p.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
  return Configure([=](Playable& p) {
    // Any negative count becomes Forever and 0 becomes one run: -3 gives Forever, 0 gives 1, 4
    // stays 4.
    p.loops = count < 0 ? Forever : std::max(count, 1);
    p.loop = loop;
  });
}

Tween Tween::SetUnscaledTime() const {
  return Configure([](Playable& p) { p.unscaled = true; });
}

Tween Tween::SetId(TweenKey id) const {
  return Configure([&](Playable& p) {
    // A text key has no object and so adds no lifeline.
    if (id.object) p.lifelines.push_back(id.object->GetLifeline());
    p.id = std::move(id);
  });
}

Tween Tween::SetTarget(const Tracked& target) const {
  return Configure([&](Playable& p) {
    p.lifelines.push_back(target.GetLifeline());
    p.target = target;
  });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return Configure([&](Playable& p) { p.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Configure([&](Playable& p) { p.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
  return Configure([&](Playable& p) { p.onKill = std::move(callback); });
}

bool Tween::IsActive() const { return playable && playable->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && !playable->paused; }
bool Tween::IsComplete() const { return playable && playable->complete; }
float Tween::Duration() const { return playable ? playable->TotalDuration() : 0; }

void Tween::Pause() const {
  Configure([](Playable& p) { p.paused = true; });
}

void Tween::Play() const {
  Configure([](Playable& p) { p.paused = false; });
}

void Tween::Restart() const {
  Configure([](Playable& p) {
    p.Rewind();
    p.paused = false;
  });
}

void Tween::Complete() const {
  Configure([](Playable& p) {
    // The step includes the delay, so it reaches the end even from the very start: a delay of 1
    // and two loops of 2 seconds give 5.
    if (std::isfinite(p.TotalDuration())) p.Advance(p.delay + p.TotalDuration());
  });
}

void Tween::Kill(bool complete) const {
  // Held across both steps, because callbacks run by Complete may overwrite this handle and the
  // kill must still reach the same Playable.
  const Tween self{playable};
  if (complete) self.Complete();
  self.Configure([](Playable& p) { p.Kill(); });
}

Tween::operator Wait() const {
  // The lambda owns its own handle, which keeps the Playable alive for as long as something waits
  // on it.
  return WaitUntil([self = Tween{playable}] { return !self.IsActive() || self.IsComplete(); });
}

Sequence::Sequence(const Tracked& owner) : Tween(std::make_shared<SequencePlayable>()) {
  playable->lifelines.push_back(owner.GetLifeline());
  TweenPlayer::Current().Add(playable);
}

// The empty interval moves lastAppendedAt to the present end without lengthening anything, so Join
// then starts the tween there.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const { return Insert(TimelineOf(playable).lastAppendedAt, tween); }

Sequence Sequence::Insert(float at, const Tween& tween) const {
  if (!tween.IsActive()) return *this;
  tween.playable->nested = true;
  // An endless step would keep the sequence from ever getting anywhere.
  if (tween.playable->loops == Forever) tween.playable->loops = 1;
  // The delay becomes part of the start: at 2 with a delay of 0.5 starts at 2.5. It is read here,
  // so set it before inserting.
  TimelineOf(playable).Insert({.start = at + tween.playable->delay, .tween = tween.playable});
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  SequencePlayable& timeline = TimelineOf(playable);
  // Taken before the duration grows: with 3 seconds filled, an interval of 2 leaves this at 3 and
  // the duration at 5, and a following Join starts at 3.
  timeline.lastAppendedAt = timeline.duration;
  timeline.duration += seconds;
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  TimelineOf(playable).Postpone(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return AppendInterval(0).InsertCallback(TimelineOf(playable).duration, std::move(callback));
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
  TimelineOf(playable).Insert({.start = at, .callback = std::move(callback)});
  return *this;
}

namespace tween {
namespace {

// Collects handles first, so callbacks run by a later Kill can add tweens to the player without
// disturbing this loop.
std::vector<Tween> Matching(const TweenKey& key) {
  std::vector<Tween> matches;
  for (const auto& playable : TweenPlayer::Current().All()) {
    if (!playable->nested && playable->Matches(key) && playable->IsActive()) matches.emplace_back(playable);
  }
  return matches;
}

}  // namespace

Tween Custom(const Tracked& target, float duration, std::function<std::function<void(float)>()> begin) {
  const auto playable = std::make_shared<ValuePlayable>(std::move(begin));
  playable->duration = std::max(duration, 0.f);
  TweenPlayer::Current().Add(playable);
  return Tween{playable}.SetTarget(target).SetEase(Ease::OutQuad);
}

void Kill(const TweenKey& key, bool complete) {
  for (const Tween& match : Matching(key)) match.Kill(complete);
}

std::vector<Tween> Playing(const TweenKey& key) {
  std::vector<Tween> matches = Matching(key);
  std::erase_if(matches, [](const Tween& match) { return !match.IsPlaying(); });
  return matches;
}

}  // namespace tween
}  // namespace radever
