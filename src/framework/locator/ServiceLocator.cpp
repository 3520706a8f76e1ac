#include "framework/locator/ServiceLocator.h"

namespace radever {
namespace {

void StartService(IService& service) {
  service.Start();
  service.SetIsInitialized(true);
}

}  // namespace

ServiceLocatorBase::ServiceLocatorBase() = default;

// Users go before what they use: commands, then the services from the last to the first.
ServiceLocatorBase::~ServiceLocatorBase() {
  Commands().Clear();
  while (!cache.services.empty()) cache.services.pop_back();
}

void ServiceLocatorBase::Install(std::unique_ptr<ServiceLocatorBase> created) {
  ServiceLocatorBase& installed = *created;
  // Not owned by a static: the services must go while the engine is still there, which Reset's caller sees to.
  locator = created.release();
  installed.BringUp();
}

void ServiceLocatorBase::Reset() {
  delete locator;
  locator = nullptr;
}

void ServiceLocatorBase::BringUp() {
  Init();
  // By index, since a service may register another.
  for (std::size_t i = 0; i < cache.services.size(); ++i) cache.services[i]->Init();
  for (std::size_t i = 0; i < cache.services.size(); ++i) StartService(*cache.services[i]);
  SetIsInitialized(true);
}

void* ServiceLocatorBase::FindService(TypeKey type) const {
  const auto found = cache.map.find(type);
  if (found == cache.map.end()) throw ServiceNotFoundException(type);
  return found->second;
}

void ServiceLocatorBase::Add(TypeKey type, void* asInterface, std::unique_ptr<IService> service) {
  IService& added = *service;
  added.SetLocator(*this);
  if (!cache.map.try_emplace(type, asInterface).second) throw ServiceAlreadyExistsException(type);
  cache.services.push_back(std::move(service));
  if (!IsInitialized()) return;
  added.Init();
  StartService(added);
}

}  // namespace radever
