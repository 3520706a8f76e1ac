#pragma once

#include <map>
#include <memory>
#include <string>

#include "events/tour/TreasureTourAssets.h"
#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"
#include "framework/time/DateTime.h"

namespace radever {

/// Holds the weeks' art and texts.
class ITreasureTourAssetService : public virtual IService {
 public:
  /// Null while no bundle of the current week is loaded.
  virtual BindableProperty<std::shared_ptr<TreasureTourAssets>>& CurrentAssets() = 0;
  /// Other weeks, while the medal page needs them.
  virtual std::map<int, std::shared_ptr<TreasureTourAssets>>& Cache() = 0;
  virtual Sprite DefaultMedalSprite() const = 0;
  virtual void SetDefaultMedalSprite(Sprite sprite) = 0;

  virtual std::string GetBundleKey(DateTime date) const = 0;
  virtual std::string GetBundleKey(int week) const = 0;
  /// The default medal where the week's own is not at hand.
  virtual Sprite GetMedalIcon(int week, int id) const = 0;
};

}  // namespace radever
