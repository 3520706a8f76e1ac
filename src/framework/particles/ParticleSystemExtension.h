#pragma once

#include "engine/particles/ParticleSystem.h"

namespace radever {

/// Destroys its node after a while of game time.
class DelayDestroyer : public Component {
 public:
  void DelayDestroy(float seconds) { StartRoutine(DestroyAfter(seconds)).Forget(); }

 private:
  Task<> DestroyAfter(float seconds);
};

namespace ParticleSystemExtension {

/// A simulation space goes to the system and to all below it, a stop action to the system alone.
void Set(ParticleSystem& ps, SimulationSpace space, StopAction stopAction);
void Set(ParticleSystem& ps, SimulationSpace space);
void Set(ParticleSystem& ps, StopAction stopAction);
/// Does nothing for a system that is already gone.
void DelayDestroy(const Ref<ParticleSystem>& ps, float seconds);

}  // namespace ParticleSystemExtension
}  // namespace radever
