#pragma once

#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "events/activities/Activity.h"
#include "framework/OrderedMap.h"
#include "framework/locator/IService.h"

namespace radever {

/// Owns, stores and ticks the time-boxed activities.
class IActivityService : public virtual IService {
 public:
  using Activities = OrderedMap<std::string, std::unique_ptr<Activity>>;

  static std::string KeyOf(std::string_view activityName) { return "activity_" + std::string{activityName}; }

  /// By key, in the order of registration.
  virtual const Activities& RankActivityDict() const = 0;
  /// Null when it is of another class; throws when no activity has that name.
  template <class T>
  T* GetActivity(std::string_view name) const {
    return dynamic_cast<T*>(RankActivityDict().at(KeyOf(name)).get());
  }

  virtual void SaveActivity(const Activity& activity) = 0;
  virtual void RefreshAll() = 0;
  /// Runs the reward flow of every activity that has ended, one after the other.
  virtual Task<> TryCollectRwds() = 0;
};

}  // namespace radever
