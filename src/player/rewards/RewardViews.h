#pragma once

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"
#include "player/rewards/IReward.h"

namespace radever {

class Image;
class ParticleSystem;
class Text;

/// A reward's icon with its count.
class RwdItem : public GameComponent {
 public:
  void Init(Reward shown);
  void SetImageScale(float scale);
  void ImageSetNativeSize();
  /// The count springs to twice its value.
  Task<> OnDouble();

  Image* imgIcon = nullptr;
  Text* txtCount = nullptr;

 private:
  void ShowCount(int count);

  Reward reward;
};

/// A month's medal in the reward pop-up.
class RwdDailyChallengeMedal : public GameComponent {
 public:
  void Init(int month);

  Image* img = nullptr;
};

/// A tour medal in the reward pop-up, which is stamped down in front of its own shine.
class RwdTreasureTourMedal : public GameComponent {
 public:
  /// An animated one stays invisible until `OnShowAsync`.
  void Init(Sprite sprite, bool animated);
  Task<> OnShowAsync();
  Task<> OnHideAsync();

  Image* img = nullptr;

 private:
  Task<> FadeAndScaleTo(float value);

  Ref<Node> ps;
};

/// Plays an effect on the centre of a picture and just behind its canvas. The picture owns it from then on.
Node& AddShineBehind(Node& picture, ParticleSystem& shine);

struct RwdItemStyle {
  /// The side of the whole item; the icon and the count scale with it.
  float size = 300;
  /// Turning rays and sparkles behind it, for the reward pop-up.
  bool shine = true;
};

/// Their shine is made of particle systems, which the pop-up sorts just behind itself.
Draft RwdItemLayout(RwdItemStyle style = {});
Draft RwdDailyChallengeMedalLayout();
Draft RwdTreasureTourMedalLayout();

}  // namespace radever
