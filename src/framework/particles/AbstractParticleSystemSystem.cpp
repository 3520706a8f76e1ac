/*
 * Creates particle effects from templates found by name, either as a new instance for the caller
 * or as one shared instance for a name. Queued requests wait under their name until Update, called
 * through the component that Init adds, takes the first of each queue and plays it on the shared
 * instance. Init has to come before any effect is created, since new instances go under its node.
 */
#include "framework/particles/AbstractParticleSystemSystem.h"

#include "engine/scene/Scene.h"
#include "framework/assets/IAssetLoader.h"
#include "framework/particles/ParticleSystemExtension.h"
#include "platform/Log.h"

namespace radever {

void AbstractParticleSystemSystem::Init() {
  Node& node = Scene::CreateNode("Particles");
  node.KeepAcrossScenes();
  particlesCtrl = node.Add<ParticlesCtrl>();
  particlesCtrl->updateAction = {this, &AbstractParticleSystemSystem::Update};
}

ParticleSystem& AbstractParticleSystemSystem::CreateParticle(std::string_view name) {
  const Template& layout = GetTemplate(name);
  const Draft draft = layout ? layout() : Draft{};
  if (!draft->Get<ParticleSystem>()) {
    Log::Error("There is no particle template {}{}; register one under that address", Path(), name);
    // An effect without particles, which callers can place, play and destroy like any other.
    draft.Add<ParticleSystem>({});
  }
  return Instantiate<ParticleSystem>(draft, &particlesCtrl->GetNode());
}

void AbstractParticleSystemSystem::QueueParticle(std::string_view name, Vec3 pos, float scale,
                                                 Handler<ParticleSystem&> beforePlay) {
  mParticleQueue[std::string{name}].push({pos, scale, std::move(beforePlay)});
}

ParticleSystem& AbstractParticleSystemSystem::PlayParticle(std::string_view name, Vec3 pos, bool destroy) {
  ParticleSystem& ps = CreateParticle(name);
  ps.GetNode().SetPosition(pos);
  ParticleSystemExtension::Set(ps, destroy ? StopAction::Destroy : StopAction::Disable);
  ps.Play();
  return ps;
}

const Template& AbstractParticleSystemSystem::GetTemplate(std::string_view name) {
  // A failed load is kept as an empty template, so the loader is asked for a missing name only
  // once.
  const auto [entry, isNew] = mTemplateCache.try_emplace(std::string{name});
  if (isNew) entry->second = Loader().TryLoad<Template>(std::string{Path()} + entry->first).value_or(nullptr);
  return entry->second;
}

ParticleSystem& AbstractParticleSystemSystem::GetParticleSystem(const std::string& name) {
  Ref<ParticleSystem>& instance = mParticlesCache[name];
  if (!instance) {
    instance = CreateParticle(name);
    // In world space, particles already in flight stay where they are when the next play moves the
    // instance.
    ParticleSystemExtension::Set(*instance, SimulationSpace::World, StopAction::Disable);
  }
  return *instance;
}

void AbstractParticleSystemSystem::Play(const std::string& name, const ParticleInfo& info) {
  ParticleSystem& ps = GetParticleSystem(name);
  // The stop action deactivates the instance when a play ends.
  ps.SetActive(true);
  for (ParticleSystem* part : ps.GetNode().GetAllInChildren<ParticleSystem>()) part->GetNode().SetScale(info.scale);
  ps.GetNode().SetPosition(info.pos);
  info.beforePlay(ps);
  ps.Play();
}

void AbstractParticleSystemSystem::Update() {
  for (auto& [name, queue] : mParticleQueue) {
    if (queue.empty()) continue;
    // The request leaves its queue before it is played, so one whose beforePlay throws is not
    // repeated. Three requests for one name take three updates.
    const ParticleInfo info = std::move(queue.front());
    queue.pop();
    Play(name, info);
  }
}

}  // namespace radever
