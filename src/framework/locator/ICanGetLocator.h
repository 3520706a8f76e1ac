#pragma once

#include <utility>

#include "framework/locator/IServiceLocator.h"

namespace radever {

/// Gives a class the framework's verbs, to be called unqualified:
///
///     IAudioService& audio = GetService<IAudioService>();
///     RegisterEvent(this, &Board::OnHint);
///     SendEvent(ShuffleEvent{});
///     if (SendCommand<CmdClickRequest>(tile, move)) …
///
/// Inherit it virtually. It reaches the global locator unless the class overrides GetLocator.
class ICanGetLocator {
 public:
  virtual ~ICanGetLocator() = default;

  virtual IServiceLocator& GetLocator() const { return IServiceLocator::Global(); }

  template <class Interface>
  Interface& GetService() const {
    return GetLocator().GetService<Interface>();
  }

  template <class Interface>
  bool TryGetService(Interface*& service) const {
    return GetLocator().TryGetService(service);
  }

  template <class Command, class... Members>
  decltype(auto) SendCommand(Members&&... members) const {
    return GetLocator().SendCommand<Command>(std::forward<Members>(members)...);
  }

  /// Takes a braced argument: `SendCommand<CmdBuildBoard>({.animated = true})`.
  template <class Command>
  decltype(auto) SendCommand(Command::Argument&& argument) const {
    return GetLocator().SendCommand<Command>(std::move(argument));
  }

  template <class Event = void, class Owner, class Function>
  void RegisterEvent(Owner* owner, Function function) const {
    GetLocator().RegisterEvent<Event>(owner, std::move(function));
  }

  template <class Event = void, class Owner, class Function>
  void UnRegisterEvent(Owner* owner, Function function) const {
    GetLocator().UnRegisterEvent<Event>(owner, function);
  }

  template <class Event>
  void SendEvent(const Event& event) const {
    GetLocator().SendEvent(event);
  }
};

/// A service that is looked up when it is first used, so that a service can hold one registered after itself:
///
///     ServiceRef<IAudioService> audio{this};   …   audio->Play(key);
template <class Interface>
class ServiceRef {
 public:
  explicit ServiceRef(const ICanGetLocator* user) : user(user) {}
  ServiceRef(const ServiceRef&) = delete;
  ServiceRef& operator=(const ServiceRef&) = delete;

  Interface* operator->() const {
    if (!service) service = &user->GetService<Interface>();
    return service;
  }
  Interface& operator*() const { return *operator->(); }

 private:
  const ICanGetLocator* user;
  mutable Interface* service = nullptr;
};

class ICanSetLocator {
 public:
  virtual ~ICanSetLocator() = default;

  virtual void SetLocator(IServiceLocator& locator) = 0;
};

/// Uses the locator it is given, and the global one until then, so that member initialisers can look services up.
class LocatorLink : public virtual ICanGetLocator, public virtual ICanSetLocator {
 public:
  IServiceLocator& GetLocator() const final { return locator ? *locator : IServiceLocator::Global(); }
  void SetLocator(IServiceLocator& given) final { locator = &given; }

 private:
  IServiceLocator* locator = nullptr;
};

}  // namespace radever
