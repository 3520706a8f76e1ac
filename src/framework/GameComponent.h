#pragma once

#include "engine/scene/Node.h"
#include "framework/locator/ICanGetLocator.h"

namespace radever {

/// A component that uses services, commands and events. Its member initialisers may already look services up.
class GameComponent : public Component, public virtual ICanGetLocator {};

}  // namespace radever
