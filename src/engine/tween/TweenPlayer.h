#pragma once

#include <memory>
#include <vector>

namespace radever {

class Playable;

/// Holds the tweens and advances them once a frame, oldest first. One exists at a time.
class TweenPlayer {
 public:
  TweenPlayer();
  ~TweenPlayer();
  static TweenPlayer& Current();

  void Reserve(size_t tweens, size_t sequences) { playables.reserve(tweens + sequences); }
  void Add(std::shared_ptr<Playable> playable) { playables.push_back(std::move(playable)); }
  const std::vector<std::shared_ptr<Playable>>& All() const { return playables; }

  void Update();

 private:
  std::vector<std::shared_ptr<Playable>> playables;
};

}  // namespace radever
