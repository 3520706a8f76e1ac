/*
 * Keeps the state of a gift calendar as bindable properties that views can watch, and offers
 * claiming, daily progress and the choice of a day. The unlocked count starts at one while days
 * are indexed from zero, so the last open day is the count minus one. The select index and the
 * popped flag have no storage key here, unlike the count, the claimed flags and the date.
 */
#pragma once

#include <optional>

#include "player/login/ILoginRewardService.h"

namespace radever {

class INormalLevelService;
class IPrefService;

/// Keeps the calendar of gifts in the preference store, and its red dot in step with it.
class LoginRewardService : public AbstractService, public ILoginRewardService {
 public:
  static constexpr auto UnlockedDayCountKey = "LoginReward_UnlockedDayCount";
  static constexpr auto ClaimedFlagsKey = "LoginReward_ClaimedFlags";
  static constexpr auto LastProgressedDateKey = "LoginReward_LastProgressedDate";

  void Init() override;

  bool IsUnlocked() const override;
  BindableProperty<int>& UnlockedDayCount() override { return unlockedDayCount; }
  BindableProperty<Flags>& ClaimedFlags() override { return claimedFlags; }
  BindableProperty<bool>& MainBtnCanShow() override { return mainBtnCanShow; }
  BindableProperty<DateTime>& LastProgressedDate() override { return lastProgressedDate; }

  void Claim(int day) override;
  void RefreshDailyLogin() override;
  // The optional is tested for holding a day, not for the day's value, so day 0 counts as
  // claimable.
  bool AnyClaimable() const override { return IsUnlocked() && LatestClaimableDay(); }
  const std::vector<radever::Rewards>& Rewards() const override { return rewards; }
  std::string GetLockText(int day) const override;

  BindableProperty<int>& SelectIndex() override { return selectIndex; }
  // With nothing to claim, the last unlocked day is chosen: 3 unlocked days select index 2.
  // UnlockedDays is at least 1, so the index can't fall below 0.
  void NextSelect() override { selectIndex.SetValue(LatestClaimableDay().value_or(UnlockedDays() - 1)); }

  bool PoppedThisLaunch() const override { return poppedThisLaunch; }
  void SetPoppedThisLaunch(bool popped) override { poppedThisLaunch = popped; }

 private:
  void PersistClaimedFlags();
  void PersistLastProgressedDate();
  /// From 1 to `TotalDays`, whatever was stored.
  int UnlockedDays() const;
  std::optional<int> LatestClaimableDay() const;
  void UpdateRedDot() const;

  ServiceRef<INormalLevelService> normalLevelService{this};
  ServiceRef<IPrefService> prefService{this};

  BindableProperty<int> unlockedDayCount{1};
  BindableProperty<Flags> claimedFlags;
  BindableProperty<bool> mainBtnCanShow;
  BindableProperty<DateTime> lastProgressedDate;
  BindableProperty<int> selectIndex;
  std::vector<radever::Rewards> rewards;
  bool poppedThisLaunch = false;
};

}  // namespace radever
