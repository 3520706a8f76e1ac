#pragma once

#include "events/activities/RankActivity.h"

namespace radever {

/// One weekday's Collect Challenge: a day of racing 49 rivals for that weekday's item.
class CollectChallengeActivity final : public RankActivity {
 public:
  static constexpr int LowestPaidRank = 10;

  explicit CollectChallengeActivity(DayOfWeek weekday) : weekday(weekday) {}

  std::string Name() const override;
  /// The item, 0 to 6.
  int GetScoreType() const { return static_cast<int>(weekday); }

  void OnRegister(IActivityService& service, DayPeriod period, std::int64_t duration) override;
  Task<> CollectTask() override;
  int NpcCount() const override { return 49; }
  std::vector<std::shared_ptr<IReward>> GetRwds(int rank) const override;
  void UpdateNpcs() override;

 private:
  void OnGameWin();

  DayOfWeek weekday;
};

}  // namespace radever
