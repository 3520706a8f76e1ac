#pragma once

#include "engine/core/Tracked.h"
#include "framework/locator/ICanGetLocator.h"

namespace radever {

class ICanStart {
 public:
  virtual ~ICanStart() = default;

  virtual void Start() = 0;
};

/// What every service interface extends, virtually:
///
///     class IAudioService : public virtual IService { … };
///     class AudioService : public AbstractService, public IAudioService { … };
class IService : public virtual Tracked,
                 public ICanInit,
                 public virtual ICanGetLocator,
                 public ICanStart,
                 public virtual ICanSetLocator {};

/// The life cycle of a service, with nothing to do at any step. A service with another base just adds this one.
class AbstractService : public virtual IService, public LocatorLink {
 public:
  /// Every service is registered by now, and those registered earlier are initialized.
  void Init() override {}
  /// Every service is initialized by now, and those registered earlier are started.
  void Start() override {}
  /// The locator never calls this: a service lives for the whole run.
  virtual void DeInit() {}
};

}  // namespace radever
