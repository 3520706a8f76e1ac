#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace radever {

class ParticleSystem;

/// Particle effects by name. A name without a template logs an error and shows nothing.
class IParticleSystemSystem {
 public:
  virtual ~IParticleSystemSystem() = default;

  /// A new instance, for the caller to place, play and destroy.
  virtual ParticleSystem& CreateParticle(std::string_view name) = 0;
  /// One play of the effect's shared instance, at a point of the world. Each effect starts one queued play a frame.
  virtual void QueueParticle(std::string_view name, Vec3 pos, float scale = 1,
                             Handler<ParticleSystem&> beforePlay = {}) = 0;
  /// A new instance that plays at a point of the world, and is destroyed or deactivated when it has ended.
  virtual ParticleSystem& PlayParticle(std::string_view name, Vec3 pos, bool destroy) = 0;
};

}  // namespace radever
