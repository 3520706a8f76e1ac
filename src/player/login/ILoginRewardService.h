#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"
#include "framework/time/DateTime.h"
#include "player/rewards/IReward.h"

namespace radever {

/// The calendar of gifts, which runs once in the life of an install: each date on which the player reaches the main
/// menu unlocks one more day, and each day can be claimed once. Days count from 0.
class ILoginRewardService : public virtual IService {
 public:
  static constexpr int TotalDays = 7;
  static constexpr int UnlockedLevel = 4;
  /// The days that give the last background and the last tile set.
  static constexpr int BackgroundDay = 2;
  static constexpr int FontDay = 6;

  using Flags = std::array<bool, TotalDays>;

  virtual bool IsUnlocked() const = 0;
  virtual BindableProperty<int>& UnlockedDayCount() = 0;
  virtual BindableProperty<Flags>& ClaimedFlags() = 0;
  /// True while any day, unlocked or not, is unclaimed.
  virtual BindableProperty<bool>& MainBtnCanShow() = 0;
  virtual BindableProperty<DateTime>& LastProgressedDate() = 0;

  /// Only marks the day; the caller pays it out.
  virtual void Claim(int day) = 0;
  /// Unlocks one more day if the date is not that of the last advance, however far from it and in whichever direction.
  virtual void RefreshDailyLogin() = 0;
  virtual bool AnyClaimable() const = 0;
  /// By day.
  virtual const std::vector<radever::Rewards>& Rewards() const = 0;
  virtual std::string GetLockText(int day) const = 0;

  /// The day chosen in the panel.
  virtual BindableProperty<int>& SelectIndex() = 0;
  /// Chooses the latest day that can be claimed, or else the latest that is unlocked.
  virtual void NextSelect() = 0;

  /// Whether the panel has opened by itself since the game was started.
  virtual bool PoppedThisLaunch() const = 0;
  virtual void SetPoppedThisLaunch(bool popped) = 0;

  bool IsClaimed(int day) { return ClaimedFlags().Value().at(day); }
};

}  // namespace radever
