#pragma once

#include "framework/locator/ServiceLocator.h"

namespace radever {

/// The game's locator and its composition root: the one place that names the class behind each service.
class Entity : public ServiceLocator<Entity> {
 public:
  void Init() override;
};

}  // namespace radever
