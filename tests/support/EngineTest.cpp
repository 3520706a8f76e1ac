/*
 * Shuts the engine down while the device still exists, disconnecting Java first and resetting the
 * global locator last.
 */
#include "support/EngineTest.h"

#include "framework/locator/ServiceLocator.h"

namespace radever {

EngineTest::~EngineTest() {
  device.Java().Disconnect();
  engine.Shutdown();
  ServiceLocatorBase::Reset();
}

}  // namespace radever
