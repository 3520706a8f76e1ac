/*
 * Declares the service that owns the activities, building them through factories so that a failed
 * load can start again with a new object.
 */
#pragma once

#include "events/activities/IActivityService.h"

namespace radever {

class ActivityService final : public AbstractService, public IActivityService {
 public:
  void Start() override;

  const Activities& RankActivityDict() const override { return activities; }
  void SaveActivity(const Activity& activity) override;
  void RefreshAll() override;
  Task<> TryCollectRwds() override;

 private:
  using Factory = std::function<std::unique_ptr<Activity>()>;

  void RegisterActivity(const Factory& create, std::int64_t duration, DayPeriod period);
  /// One that is not stored, or cannot be read, starts afresh.
  std::unique_ptr<Activity> LoadActivity(const Factory& create);

  // The pointers keep each activity at a fixed address, which its ticker registration depends on.
  Activities activities;
};

}  // namespace radever
