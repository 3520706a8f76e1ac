#pragma once

#include "player/rewards/IReward.h"

namespace radever {

/// Hint props.
class HintRwd : public IReward {
 public:
  explicit HintRwd(int count) : count(count) {}

  std::string Name() const override;
  int Count() const override { return count; }
  Sprite Icon() const override;
  void OnCollect(int multiply) override;

 private:
  int count;
};

/// Shuffle props.
class ShuffleRwd : public IReward {
 public:
  explicit ShuffleRwd(int count) : count(count) {}

  std::string Name() const override;
  int Count() const override { return count; }
  Sprite Icon() const override;
  void OnCollect(int multiply) override;

 private:
  int count;
};

/// The medal of a completed month. The calendar already proves it, so collecting it changes nothing.
class DailyChallengeMedalRwd : public IReward {
 public:
  explicit DailyChallengeMedalRwd(int month) : month(month) {}

  std::string Name() const override;
  Sprite Icon() const override;
  void OnCollect(int /*multiply*/) override {}

  /// 1 to 12.
  const int month;
};

/// One medal of a week of the tour, whatever the multiplier.
class TreasureTourMedalRwd : public IReward {
 public:
  TreasureTourMedalRwd(int week, int type) : week(week), type(type) {}

  std::string Name() const override;
  Sprite Icon() const override;
  void OnCollect(int multiply) override;

  const int week;
  const int type;
};

/// Unlocks the last background.
class LoginThemeBackgroundRwd : public IReward {
 public:
  std::string Name() const override;
  Sprite Icon() const override;
  void OnCollect(int multiply) override;
};

/// Unlocks the last tile set.
class LoginThemeFontRwd : public IReward {
 public:
  std::string Name() const override;
  Sprite Icon() const override;
  void OnCollect(int multiply) override;
};

}  // namespace radever
