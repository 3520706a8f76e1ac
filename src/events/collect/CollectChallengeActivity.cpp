/*
 * Runs the scoring and payout of one weekday's challenge. A won game adds its gathered items to
 * the player's score during participation, the rivals' scores are worked out from the minutes
 * played, and CollectTask ranks the player among them and offers the prize. The gathered count
 * belongs to the service, which must still hold it when GameWinEvent arrives.
 */
#include "events/collect/CollectChallengeActivity.h"

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "events/collect/CollectPopUps.h"
#include "events/collect/ICollectChallengeService.h"
#include "platform/Log.h"
#include "player/rewards/RewardKinds.h"
#include "screens/flow/FlowEvents.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

constexpr int ItemsPerLevel = 4;
constexpr int EarlyScorers = 5;

/// Rivals play hard for twenty minutes, ease off until the hour is up, and then look in now and again.
float Eagerness(int minute) { return minute < 20 ? 1 : minute < 60 ? 0.5f : 0.004f; }

}  // namespace

std::string CollectChallengeActivity::Name() const {
  static constexpr std::array weekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return std::string{"CollectChallengeActivity"} + weekdays.at(GetScoreType());
}

void CollectChallengeActivity::OnRegister(IActivityService& service, DayPeriod period, std::int64_t duration) {
  RankActivity::OnRegister(service, period, duration);
  RegisterEvent<GameWinEvent>(this, &CollectChallengeActivity::OnGameWin);
}

void CollectChallengeActivity::OnGameWin() {
  const int gathered = GetService<ICollectChallengeService>().InGameCollectChallengeItemCount();
  if (gathered == 0 || !IsParticipating(DateTime::Now())) return;
  playerScore += gathered;
  Save();
}

std::vector<std::shared_ptr<IReward>> CollectChallengeActivity::GetRwds(int rank) const {
  // Third place gets the hints of the second but the shuffles of the lower ranks: 2 and 1.
  const int hints = rank == 1 ? 3 : rank == 2 || rank == 3 ? 2 : 1;
  const int shuffles = rank == 1 ? 3 : rank == 2 ? 2 : 1;
  return {std::make_shared<HintRwd>(hints), std::make_shared<ShuffleRwd>(shuffles)};
}

void CollectChallengeActivity::UpdateNpcs() {
  RankActivity::UpdateNpcs(DateTime{participateTime},
                           [last = NpcCount() - 1.f](int minutes, int rival, Random& random) {
                             // Strength falls steeply along the list: with 49 rivals it is 1 for
                             // index 0, about 0.03 for 24 and 0 for 48. Over the first hour that
                             // makes 36 to 40 levels, a little over 1, and none.
                             const float strength = std::pow(1 - std::min(rival / last, 1.f), 5.f);
                             float levels = 0;
                             for (int minute = 0; minute < minutes; ++minute)
                               levels += random.Range(0.9f, 1.f) * (Eagerness(minute) * strength);
                             // Levels are rounded up to whole ones, so 1.2 levels make 8 items.
                             // The first five rivals have 4 items at minute 0.
                             return ItemsPerLevel * std::ceil(rival < EarlyScorers ? levels + 1 : levels);
                           });
}

Task<> CollectChallengeActivity::CollectTask() {
  if (!CheckLegal()) co_return Log::Info("{} is illegal.", Name());
  // The rivals are brought up to date first, since the rank is counted against their scores.
  UpdateNpcs();
  const int rank = ToNewRank(playerScore);
  if (rank > LowestPaidRank) co_return;

  auto& ui = GetService<IUIService>();
  co_await ui.ShowUIAsync<UICollectChallengeEnd>([this, rank](UICollectChallengeEnd& popUp) {
    popUp.Init(GetRwds(rank), rank, GetScoreType(), {this, &CollectChallengeActivity::OnReset});
  });
  co_await ui.WaitUntilUIHideEnd<UICollectChallengeEnd>();
  // Paying resets the activity. A pop-up that was swept away unpaid leaves the prize due.
  if (canTryCollect) throw Cancelled{};
}

}  // namespace radever
