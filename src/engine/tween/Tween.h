#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Tracked.h"
#include "engine/task/Wait.h"
#include "engine/tween/Ease.h"

namespace radever {

class Node;
class Playable;

enum class Loop { Restart, Yoyo };
inline constexpr int Forever = -1;

/// Names tweens by a text, or by an object that is their id or their target.
struct TweenKey {
  TweenKey() = default;
  TweenKey(const char* text) : text(text) {}
  TweenKey(const Tracked& object) : object(&object) {}
  TweenKey(const Tracked* object) : object(object) {}
  bool operator==(const TweenKey&) const = default;

  std::string text;
  const Tracked* object = nullptr;
};

/// A handle to an animation that plays from the moment it is made until it completes, is killed, or its target is gone.
/// It reads its start value when it begins to play, also inside a sequence. The default ease is out-quad.
/// `co_await tween` lasts until it has ended in any way. An empty handle is inactive and ignores every call.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Playable> playable) : playable(std::move(playable)) {}

  Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween SetUnscaledTime() const;
  /// The tween also dies with an object that is its id or target.
  Tween SetId(TweenKey id) const;
  Tween SetTarget(const Tracked& target) const;

  /// None of the callbacks runs once the target, the id object or a sequence's owner is gone.
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;
  /// When it ends, completed or killed.
  Tween OnKill(std::function<void()> callback) const;

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  /// With all its loops, without its delay.
  float Duration() const;

  void Pause() const;
  void Play() const;
  void Restart() const;
  /// Jumps to the end, running the callbacks on the way. An endless tween has no end and plays on.
  void Complete() const;
  void Kill(bool complete = false) const;

  operator Wait() const;
  bool operator==(const Tween&) const = default;

 protected:
  friend class Sequence;
  template <class Change>
  Tween Configure(Change change) const;

  std::shared_ptr<Playable> playable;
};

/// Tweens and callbacks on one time line. A tween put into a sequence plays only as part of it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  /// Dies with its owner, so its callbacks may capture it. The owner is neither its id nor its target.
  explicit Sequence(const Tracked& owner);

  Sequence Append(const Tween& tween) const;
  /// Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float at, std::function<void()> callback) const;
};

/// Makes and finds tweens. Durations are in seconds.
namespace tween {

/// The general form: `begin` runs when the tween first plays and answers what applies the eased progress.
Tween Custom(const Tracked& target, float duration, std::function<std::function<void(float)>()> begin);

/// Any value that can be mixed: float, int, vectors, colours.
template <class T, class Getter, class Setter>
Tween To(const Tracked& target, Getter get, Setter set, T end, float duration) {
  return Custom(target, duration, [=] {
    return [=, start = T(get())](float progress) { set(progress == 1 ? end : Lerp(start, end, progress)); };
  });
}

template <class T, class Setter>
Tween Value(const Tracked& target, T from, T to, float duration, Setter set) {
  return To(target, [from] { return from; }, set, to, duration);
}

/// In the world.
Tween Move(Node& node, Vec3 to, float duration);
Tween LocalMove(Node& node, Vec2 to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
/// Adds to whatever else moves the node meanwhile.
Tween LocalMoveBy(Node& node, Vec2 offset, float duration);
Tween AnchoredMove(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween ScaleX(Node& node, float to, float duration);
Tween ScaleY(Node& node, float to, float duration);
Tween Rotate(Node& node, float degrees, float duration);
/// Swings that die away, `vibrato` of them a second, and end where they began.
Tween ShakePosition(Node& node, Vec2 strength, float duration, float vibrato = 10);

/// These find tweens by id or by target, but not those inside a sequence.
void Kill(const TweenKey& key, bool complete = false);
std::vector<Tween> Playing(const TweenKey& key);

}  // namespace tween
}  // namespace radever
