#pragma once

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"
#include "framework/time/TimeSpan.h"

namespace radever {

class Activity;
class CollectChallengeActivity;
class Image;
class Text;

/// Writes the time that an activity has left into a text, every second.
class ActivityCountdown final : public GameComponent {
 public:
  /// What it reads when there is nothing left to count.
  enum class AtEnd { Zero, Finished };

  explicit ActivityCountdown(AtEnd atEnd) : atEnd(atEnd) {}

  /// Null stops it, and leaves the text as it is.
  void Follow(Activity* next);

  Text* txtTimer = nullptr;

 private:
  void OnTick(TimeSpan remaining);

  AtEnd atEnd;
  Ref<Activity> activity;
};

/// Shows the item of the current challenge on the image beside it.
class CollectChallengeTypeItem final : public GameComponent {
  void OnCreate() override;
};

/// Shows the heap of the current challenge's item on the image beside it.
class CollectChallengeDeco final : public GameComponent {
  void OnCreate() override;
};

/// The key of a challenge's name.
std::string CollectTitleKey(int scoreType);

/// A clock and the countdown on a dark pill, 76 high.
Draft CountdownLayout(ActivityCountdown::AtEnd atEnd);
Draft CollectItemLayout(float size);
/// The heap in turning light.
Draft CollectDecoLayout(float scale = 1);

}  // namespace radever
