#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace radever {

/// What a `Tween` handle points at: the play head, the loops and the callbacks. Subclasses show one loop.
class Playable {
 public:
  virtual ~Playable() = default;

  bool IsActive() const;
  bool Matches(const TweenKey& key) const { return key != TweenKey{} && (key == id || key == target); }
  float TotalDuration() const;

  /// Moves the play head of a tween that is in no sequence, and kills it at its end.
  void Advance(float seconds);
  /// Shows the moment `time` after the delay; a sequence that plays backwards passes falling times.
  void Seek(float time);
  void Rewind();
  virtual void Kill();

  float duration = 0;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  std::function<float(float)> ease;
  TweenKey id, target;
  std::vector<Lifeline> lifelines;
  std::function<void()> onUpdate, onComplete, onKill;
  bool unscaled = false;
  bool paused = false;
  bool nested = false;
  bool complete = false;

 protected:
  /// The eased progress within one loop.
  virtual void Show(float progress) = 0;
  /// Puts back what the loop changed.
  virtual void ResetLoop() = 0;

 private:
  void Run(const std::function<void()>& callback) const;
  void ShowLoop(int index, float progress);

  double elapsed = 0;
  int currentLoop = 0;
  bool started = false;
  bool killed = false;
};

class ValuePlayable final : public Playable {
 public:
  explicit ValuePlayable(std::function<std::function<void(float)>()> begin) : begin(std::move(begin)) {}

 private:
  void Show(float progress) override;
  void ResetLoop() override { Show(0); }

  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;
};

class SequencePlayable final : public Playable {
 public:
  /// A tween, or else a callback.
  struct Item {
    float start = 0;
    std::shared_ptr<Playable> tween;
    std::function<void()> callback;

    float End() const { return start + (tween ? tween->TotalDuration() : 0); }
  };

  void Insert(Item item);
  void Postpone(float seconds);
  void Kill() override;

  float lastAppendedAt = 0;

 private:
  static constexpr float BeforeStart = -1;

  void Show(float progress) override;
  void ResetLoop() override;

  std::vector<Item> items;  // by start, then in the order of insertion
  float shown = BeforeStart;
};

}  // namespace radever
