#pragma once

#include "framework/locator/IService.h"

namespace radever {

/// What kind of start this is. Both answers hold for the whole run, also past midnight.
class IFirstRunService : public virtual IService {
 public:
  virtual bool IsFirstRun() const = 0;
  /// The previous start was on another day, earlier or later.
  virtual bool IsFirstRunToday() const = 0;
};

}  // namespace radever
