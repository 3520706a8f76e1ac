#pragma once

#include "framework/locator/IService.h"

namespace radever {

/// The seconds played and the moves made in the running game, for the event that ends its level.
class IForEventService : public virtual IService {
 public:
  virtual float Time() const = 0;
  virtual void SetTime(float seconds) = 0;
  virtual int Step() const = 0;
  virtual void SetStep(int moves) = 0;
};

}  // namespace radever
