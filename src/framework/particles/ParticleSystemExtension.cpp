/*
 * Sets the simulation space and stop action of particle systems, and destroys an effect's node
 * after a delay through a component added to that node.
 */
#include "framework/particles/ParticleSystemExtension.h"

#include "engine/scene/Node.h"

namespace radever {

Task<> DelayDestroyer::DestroyAfter(float seconds) {
  co_await Delay(Seconds{seconds});
  GetNode().Destroy();
}

namespace ParticleSystemExtension {

void Set(ParticleSystem& ps, SimulationSpace space, StopAction stopAction) {
  Set(ps, space);
  Set(ps, stopAction);
}

void Set(ParticleSystem& ps, SimulationSpace space) {
  for (ParticleSystem* part : ps.GetNode().GetAllInChildren<ParticleSystem>()) part->effect.space = space;
}

void Set(ParticleSystem& ps, StopAction stopAction) { ps.effect.stopAction = stopAction; }

// Each call adds another component with its own routine, so the shortest delay wins.
void DelayDestroy(const Ref<ParticleSystem>& ps, float seconds) {
  if (ps) ps->GetNode().Add<DelayDestroyer>().DelayDestroy(seconds);
}

}  // namespace ParticleSystemExtension
}  // namespace radever
