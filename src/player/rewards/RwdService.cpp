/*
 * Chooses what each chest holds and words the congratulations for a payout. Each call creates a
 * new reward object, and nothing is paid out here.
 */
#include "player/rewards/RwdService.h"

#include "engine/core/Random.h"
#include "events/daily/IDailyChallengeService.h"
#include "player/localization/ILocalizationService.h"
#include "player/rewards/RewardKinds.h"

namespace radever {

std::string RwdService::CongratsText(float multiply, const Rewards& rewards) const {
  // The empty test must stay first, because the last one reads the first reward.
  if (rewards.empty() || rewards.size() > 2 || dynamic_cast<TreasureTourMedalRwd*>(rewards[0].get())) return {};

  const auto& texts = GetService<ILocalizationService>();
  // The multiplier touches only the wording: a count of 3 with multiplier 2 reads as 6, and the
  // reward keeps its 3.
  const auto amount = [&](int index) { return static_cast<float>(rewards[index]->Count()) * multiply; };
  if (rewards.size() == 1) return texts.Get("rwd_congrats", amount(0), rewards[0]->Name());
  return texts.Get("rwd_congrats_2", amount(0), rewards[0]->Name(), amount(1), rewards[1]->Name());
}

Reward RwdService::GetDailyChestRwd(ChestType type) const {
  switch (type) {
    case ChestType::Gold:
      // The month is read when the reward is made, so a later change of date leaves this medal as
      // it is.
      return std::make_shared<DailyChallengeMedalRwd>(
          GetService<IDailyChallengeService>().CurrentDate().Value().Month());
    case ChestType::Silver: return std::make_shared<ShuffleRwd>(3);
    default: return std::make_shared<HintRwd>(2);
  }
}

Reward RwdService::RandomPropRwd(int count) {
  constexpr int ShufflesInAThousand = 300;
  // About three draws in ten give shuffles, the rest hints.
  if (Random::Shared().Range(0, 1000) < ShufflesInAThousand) return std::make_shared<ShuffleRwd>(count);
  return std::make_shared<HintRwd>(count);
}

}  // namespace radever
