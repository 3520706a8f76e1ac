#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/locator/IService.h"

namespace radever {

/// Owns the services and brings them up in the order of their registration: every Init, then every Start.
class ServiceLocatorBase : public IServiceLocator {
 public:
  ServiceLocatorBase();
  ~ServiceLocatorBase() override;

  /// The hook that registers the services.
  void Init() override {}

  /// Files a service under an interface; one that comes after start-up is initialized and started at once.
  /// Throws ServiceAlreadyExistsException if the interface is taken.
  template <class Interface>
  void RegisterService(std::unique_ptr<Interface> service) {
    Interface* const asInterface = service.get();
    Add(&typeInfo<Interface>, asInterface, std::move(service));
  }

  /// Constructs the service too.
  template <class Interface, class Service>
  void RegisterService() {
    RegisterService<Interface>(std::make_unique<Service>());
  }

  /// Destroys the global locator, if there is one, so that the game can be started again in this process.
  static void Reset();

 protected:
  /// Makes the locator the global one and brings its services up. A failure leaves it in place, half started.
  static void Install(std::unique_ptr<ServiceLocatorBase> created);

 private:
  struct Cache {
    std::unordered_map<TypeKey, void*> map;
    std::vector<std::unique_ptr<IService>> services;
  };

  void* FindService(TypeKey type) const override;
  void Add(TypeKey type, void* asInterface, std::unique_ptr<IService> service);
  void BringUp();

  Cache cache;
};

/// The base of the application's locator type T, whose one instance is the global locator.
template <class T>
class ServiceLocator : public ServiceLocatorBase {
 public:
  /// Throws before Initialize.
  static T& I() {
    auto* const instance = dynamic_cast<T*>(locator);
    if (!instance) ThrowNotInitialized(FullTypeName<T>());
    return *instance;
  }

  /// Does nothing the second time.
  static void Initialize() {
    if (!locator) Install(std::make_unique<T>());
  }

 private:
  ServiceLocator() = default;
  friend T;
};

}  // namespace radever
