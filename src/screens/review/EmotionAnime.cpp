/*
 * Runs the pleading face as two endless sequences, one for the eyes and one for the brows and
 * hands, until StopEmotionAnime kills both.
 */
#include "screens/review/EmotionAnime.h"

#include "engine/scene/Node.h"

namespace radever {

void EmotionAnime::PlayEmotionAnime() {
  // The old loops never end by themselves, so they are killed before new ones take their fields.
  StopEmotionAnime();
  emotionSeq = Sequence{*this};
  for (const float degrees : {4.5f, -4.5f}) {
    emotionSeq.Append(tween::Rotate(*eyeLeft, degrees, 0.1f)).Join(tween::Rotate(*eyeRight, -degrees, 0.1f));
  }
  emotionSeq.SetLoops(Forever);

  browSeq = Sequence{*this};
  // Ends on BrowHigh, where the layout places the brows, so the loop closes without a jump.
  for (const float y : {BrowLow, BrowHigh}) {
    const auto move = [y](Node& brow) { return tween::AnchoredMove(brow, {brow.AnchoredPosition().x, y}, 0.2f); };
    browSeq.Append(move(*browLeft))
        .Join(move(*browRight))
        .Join(tween::ShakePosition(*handLeft, Vec2{1.5f}, 0.15f))
        .Join(tween::ShakePosition(*handRight, Vec2{-1.5f}, 0.15f));
  }
  browSeq.SetLoops(Forever);
}

void EmotionAnime::StopEmotionAnime() const {
  emotionSeq.Kill();
  browSeq.Kill();
}

}  // namespace radever
