/*
 * Keeps the item count of the running game, loads the item pictures and finds the challenge that
 * is current. Init must run first, as it fills the pictures and subscribes to the pairs that raise
 * the count.
 */
#include "events/collect/CollectChallengeService.h"

#include <fmt/format.h>

#include "board/BoardEvents.h"
#include "board/levels/INormalLevelService.h"
#include "events/activities/IActivityService.h"
#include "events/collect/CollectChallengeActivity.h"
#include "framework/assets/IAssetService.h"

namespace radever {
namespace {
constexpr int ItemTypes = 7;
constexpr int UnlockedLevel = 10;
}  // namespace

void CollectChallengeService::Init() {
  auto& assets = GetService<IAssetService>();
  // Loaded in order of type, since GetItemSprite uses the type as the index.
  for (int type = 0; type < ItemTypes; ++type) {
    icons.push_back(assets.Load<Sprite>(fmt::format("Assets/Radever/Textures/Tile/common/cc_{}.png", type)));
  }
  goldenBack = assets.Load<Sprite>("Assets/Radever/Textures/Tile/common/tile_golden.png");

  RegisterEvent(this, [this](const TilesPairedEvent& pair) {
    if (pair.tile1.typeId == TileConst::CollectChallengeId) itemCount += 2;
  });
}

bool CollectChallengeService::Unlocked() const {
  return GetService<INormalLevelService>().FinishedTotalLevel().Value() >= UnlockedLevel;
}

bool CollectChallengeService::SaveCanClear() {
  const auto* activity = TryGetCurrentCollectChallengeActivity();
  return activity && !activity->IsParticipating(DateTime::Now());
}

Sprite CollectChallengeService::GetItemDecoSprite(int type) const {
  return GetService<IAssetService>().Load<Sprite>(
      fmt::format("Assets/Radever/Textures/UI/CollectChallenge/Deco/{}.png", type));
}

CollectChallengeActivity* CollectChallengeService::TryGetCurrentCollectChallengeActivity() {
  const DateTime now = DateTime::Now();
  for (const auto& [key, activity] : GetService<IActivityService>().RankActivityDict()) {
    auto* challenge = dynamic_cast<CollectChallengeActivity*>(activity.get());
    // One with a prize to collect is passed over, so that another activity can be current.
    if (!challenge || challenge->canTryCollect) continue;
    // Either condition is enough: a player still taking part keeps the challenge current outside
    // its activity time.
    if (!challenge->IsInActivityTime(now) && !challenge->IsParticipating(now)) continue;
    // A search thus also sets the item type, which stays as it was when nothing is found.
    itemType.SetValue(challenge->GetScoreType());
    return challenge;
  }
  return nullptr;
}

}  // namespace radever
