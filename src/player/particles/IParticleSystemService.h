#pragma once

#include "framework/locator/IService.h"
#include "framework/particles/IParticleSystemSystem.h"

namespace radever {

/// The game's particle effects; ParticleTemplates.h lists them.
class IParticleSystemService : public virtual IParticleSystemSystem, public virtual IService {};

}  // namespace radever
