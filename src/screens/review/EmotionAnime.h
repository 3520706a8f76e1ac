#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace radever {

/// A pleading face: its eyes swing, its brows twitch and its hands tremble.
class EmotionAnime final : public Component {
 public:
  static constexpr float BrowLow = 35.4f, BrowHigh = 37.4f;

  void PlayEmotionAnime();
  void StopEmotionAnime() const;

  Node *eyeLeft = nullptr, *eyeRight = nullptr;
  Node *handLeft = nullptr, *handRight = nullptr;
  Node *tearLeft = nullptr, *tearRight = nullptr;
  Node *browLeft = nullptr, *browRight = nullptr;

 private:
  Sequence emotionSeq, browSeq;
};

}  // namespace radever
