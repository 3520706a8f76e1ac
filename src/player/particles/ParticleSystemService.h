#pragma once

#include "framework/assets/IAssetService.h"
#include "framework/particles/AbstractParticleSystemSystem.h"
#include "player/particles/IParticleSystemService.h"

namespace radever {

/// The particle pool over the templates whose addresses begin with "p_".
class ParticleSystemService : public AbstractParticleSystemSystem,
                              public AbstractService,
                              public IParticleSystemService {
 public:
  void Init() override { AbstractParticleSystemSystem::Init(); }

 private:
  IAssetLoader& Loader() const override { return GetService<IAssetService>(); }
  std::string_view Path() const override { return "p_"; }
};

}  // namespace radever
