#pragma once

#include <map>
#include <queue>
#include <string>

#include "engine/scene/Draft.h"
#include "framework/particles/IParticleSystemSystem.h"

namespace radever {

class IAssetLoader;

/// The pool's place in the frame loop; its node is the parent of the pool's instances.
class ParticlesCtrl : public Component {
 public:
  Handler<> updateAction;

 private:
  void OnUpdate() override { updateAction(); }
};

/// Plays queued effects on one instance for each name, so a burst of requests creates nothing and spreads over frames.
class AbstractParticleSystemSystem : public virtual IParticleSystemSystem, public virtual Tracked {
 public:
  ParticleSystem& CreateParticle(std::string_view name) override;
  void QueueParticle(std::string_view name, Vec3 pos, float scale = 1,
                     Handler<ParticleSystem&> beforePlay = {}) override;
  ParticleSystem& PlayParticle(std::string_view name, Vec3 pos, bool destroy) override;

 protected:
  void Init();
  virtual IAssetLoader& Loader() const = 0;
  /// What comes before an effect's name in the address of its template.
  virtual std::string_view Path() const = 0;

 private:
  struct ParticleInfo {
    Vec3 pos;
    float scale;
    Handler<ParticleSystem&> beforePlay;
  };

  const Template& GetTemplate(std::string_view name);
  ParticleSystem& GetParticleSystem(const std::string& name);
  void Play(const std::string& name, const ParticleInfo& info);
  void Update();

  std::map<std::string, Ref<ParticleSystem>> mParticlesCache;
  std::map<std::string, Template> mTemplateCache;
  std::map<std::string, std::queue<ParticleInfo>> mParticleQueue;
  Ref<ParticlesCtrl> particlesCtrl;
};

}  // namespace radever
