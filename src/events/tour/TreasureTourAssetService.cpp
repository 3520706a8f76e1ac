/*
 * Looks up medal art by week, first in the current assets and then in the cache. Start loads the
 * default sprite that covers the gaps, so it has to run before lookups can fall back on it.
 */
#include "events/tour/TreasureTourAssetService.h"

#include "events/tour/ITreasureTourService.h"
#include "framework/assets/IAssetService.h"

namespace radever {

void TreasureTourAssetService::Start() {
  defaultMedalSprite =
      GetService<IAssetService>().Load<Sprite>("Assets/Radever/Textures/UI/TreasureTour/tt_medal_default.png");
}

std::string TreasureTourAssetService::GetBundleKey(DateTime date) const {
  return GetBundleKey(ITreasureTourService::GetWeek(date));
}

Sprite TreasureTourAssetService::GetMedalIcon(int week, int id) const {
  const TreasureTourAssets* assets = AssetsOf(week);
  // A missing sprite leaves an empty slot in medals, so one medal may show the default while its
  // neighbours show their own.
  return assets && id >= 0 && id < std::ssize(assets->medals) && assets->medals[id] ? assets->medals[id]
                                                                                    : defaultMedalSprite;
}

Sprite TreasureTourAssetService::GetMedalIcon(int id) const {
  // Unlike the overload with a week, this gives an empty sprite, not the default, when no current
  // assets are loaded.
  return currentAssets.Value() ? GetMedalIcon(GetService<ITreasureTourService>().CurrentWeek().Value(), id) : Sprite{};
}

const TreasureTourAssets* TreasureTourAssetService::AssetsOf(int week) const {
  if (currentAssets.Value() && week == GetService<ITreasureTourService>().CurrentWeek().Value())
    return currentAssets.Value().get();
  return cache.contains(week) ? cache.at(week).get() : nullptr;
}

}  // namespace radever
