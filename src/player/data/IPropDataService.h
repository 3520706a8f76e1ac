#pragma once

#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"

namespace radever {

/// How many of each prop the player owns. Assigning a count stores it.
class IPropDataService : public virtual IService {
 public:
  virtual BindableProperty<int>& Hint() = 0;
  virtual BindableProperty<int>& Shuffle() = 0;
};

}  // namespace radever
