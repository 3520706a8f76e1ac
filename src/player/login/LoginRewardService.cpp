/*
 * Runs the gift calendar on three stored values: the number of unlocked days, the claim flags and
 * the date of the last advance. Init restores them and registers the handlers that save the flags
 * and the date. From then on RefreshDailyLogin advances the count and Claim sets a flag, and both
 * then update the red dot.
 */
#include "player/login/LoginRewardService.h"

#include "board/levels/INormalLevelService.h"
#include "framework/prefs/IPrefService.h"
#include "player/localization/ILocalizationService.h"
#include "player/reddot/IRedDotService.h"
#include "player/rewards/RewardKinds.h"

namespace radever {
namespace {

// The position is the day, so the theme rewards must stay at BackgroundDay (2) and FontDay (6),
// and the list needs TotalDays entries.
std::vector<Rewards> RewardTable() {
  using std::make_shared;
  return {
      {make_shared<HintRwd>(2)},
      {make_shared<ShuffleRwd>(2)},
      {make_shared<LoginThemeBackgroundRwd>()},
      {make_shared<HintRwd>(4)},
      {make_shared<ShuffleRwd>(4)},
      {make_shared<HintRwd>(3), make_shared<ShuffleRwd>(3)},
      {make_shared<LoginThemeFontRwd>()},
  };
}

}  // namespace

void LoginRewardService::Init() {
  prefService->Persist(unlockedDayCount, UnlockedDayCountKey).ForceNotify();
  PersistClaimedFlags();
  PersistLastProgressedDate();
  rewards = RewardTable();
}

void LoginRewardService::PersistClaimedFlags() {
  // A list of another length keeps the claims that it has.
  auto stored = prefService->GetObject<std::vector<bool>>(ClaimedFlagsKey);
  // A list of 5 gains two unclaimed days and one of 9 is cut to 7; uncut, it would be copied past
  // the end of the array.
  stored.resize(TotalDays);
  std::ranges::copy(stored, claimedFlags.Edit().begin());

  // The immediate call also sets mainBtnCanShow from the restored flags.
  claimedFlags.RegisterAndInvoke(this, [this](const Flags& flags) {
    mainBtnCanShow.SetValue(std::ranges::count(flags, false) > 0);
    prefService->SetObject(ClaimedFlagsKey, flags);
  });
}

void LoginRewardService::PersistLastProgressedDate() {
  // Without a stored date today counts as the last advance, so the next day unlocks on another
  // date.
  const std::int64_t packed = prefService->GetLong(LastProgressedDateKey, DateTime::Today().ToBinary());
  lastProgressedDate.SetWithoutInvoke(DateTime::FromBinary(packed));
  // The immediate call stores that starting date; otherwise each launch would take its own today
  // again and see no new date.
  lastProgressedDate.RegisterAndInvoke(
      this, [this](DateTime date) { prefService->SetLong(LastProgressedDateKey, date.ToBinary()); });
}

bool LoginRewardService::IsUnlocked() const {
  return normalLevelService->FinishedTotalLevel().Value() >= UnlockedLevel;
}

void LoginRewardService::Claim(int day) {
  // The range check must come first, because IsClaimed throws for a day outside the flags.
  if (day < 0 || day >= TotalDays || IsClaimed(day)) return;
  claimedFlags.Edit()[day] = true;
  // Runs the handler from PersistClaimedFlags, which saves the flags and updates mainBtnCanShow.
  claimedFlags.ForceNotify();
  UpdateRedDot();
}

void LoginRewardService::RefreshDailyLogin() {
  if (!IsUnlocked()) return;
  if (const DateTime today = DateTime::Today(); lastProgressedDate.Value().Date() != today) {
    // With 7 days unlocked, min(7 + 1, 7) keeps 7, while the date still moves on.
    unlockedDayCount.SetValue(std::min(UnlockedDays() + 1, TotalDays));
    lastProgressedDate.SetValue(today);
  }
  UpdateRedDot();
}

std::string LoginRewardService::GetLockText(int day) const {
  return GetService<ILocalizationService>().Get("login_reward_lock", day + 1);
}

// A count of 0 reads as 1 and one of 9 as 7, which keeps LatestClaimableDay inside the flags.
int LoginRewardService::UnlockedDays() const { return std::clamp(unlockedDayCount.Value(), 1, TotalDays); }

std::optional<int> LoginRewardService::LatestClaimableDay() const {
  for (int day = UnlockedDays() - 1; day >= 0; --day) {
    if (!claimedFlags.Value()[day]) return day;
  }
  return std::nullopt;
}

void LoginRewardService::UpdateRedDot() const {
  GetService<IRedDotService>().SetRedDot(RedDotNames::LoginReward, AnyClaimable());
}

}  // namespace radever
