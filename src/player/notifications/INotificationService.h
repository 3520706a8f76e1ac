#pragma once

#include "engine/task/Task.h"
#include "framework/locator/IService.h"

namespace radever {

/// Reminds a player who has left, within a small daily budget.
class INotificationService : public virtual IService {
 public:
  /// A routine, for once a launch. Reminders wait for a yes, and without one they are never sent.
  virtual Task<> RequestNotificationPermission() = 0;
  /// Leaving replaces the earlier reminders, unless the budget is used up.
  virtual void OnAppPause(bool paused) = 0;
};

}  // namespace radever
