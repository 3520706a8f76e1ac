/*
 * Holds the tour's shared art state. The current assets and the cache are handed out by reference,
 * so callers fill and clear them directly, and lookups see whatever is there at that moment.
 */
#pragma once

#include "events/tour/ITreasureTourAssetService.h"

namespace radever {

class TreasureTourAssetService final : public AbstractService, public ITreasureTourAssetService {
 public:
  void Start() override;

  BindableProperty<std::shared_ptr<TreasureTourAssets>>& CurrentAssets() override { return currentAssets; }
  std::map<int, std::shared_ptr<TreasureTourAssets>>& Cache() override { return cache; }
  Sprite DefaultMedalSprite() const override { return defaultMedalSprite; }
  void SetDefaultMedalSprite(Sprite sprite) override { defaultMedalSprite = std::move(sprite); }

  std::string GetBundleKey(DateTime date) const override;
  // Week 12 gives "tt_12"; the overload for a date ends here too, so both agree.
  std::string GetBundleKey(int week) const override { return "tt_" + std::to_string(week); }
  Sprite GetMedalIcon(int week, int id) const override;
  /// Of the current assets; none without them.
  Sprite GetMedalIcon(int id) const;

 private:
  // The pointer does not own: it lasts only while the property or the cache keeps that week.
  const TreasureTourAssets* AssetsOf(int week) const;

  BindableProperty<std::shared_ptr<TreasureTourAssets>> currentAssets;
  std::map<int, std::shared_ptr<TreasureTourAssets>> cache;
  Sprite defaultMedalSprite;
};

}  // namespace radever
