#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Drawable.h"

namespace radever {

/// Emits, moves and draws the particles of one effect. `Play`, `Stop` and `Clear` reach the systems below it too.
/// It has a generator of its own, so how long decoration plays never changes the game's random numbers.
class ParticleSystem final : public WorldDrawable {
 public:
  using Options = ParticleEffect;

  explicit ParticleSystem(ParticleEffect effect);

  /// May be changed at any time.
  ParticleEffect effect;

  /// Starts emitting from the beginning; particles of an earlier play live on.
  void Play();
  /// Ends the emission; the particles live out their time.
  void Stop();
  /// Removes every particle at once.
  void Clear();

  bool IsEmitting() const { return emitting; }
  /// It or a system below it still emits or has particles.
  bool IsAlive() const;
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  Affine MeshToWorld() const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age, lifetime;
    float unit;  ///< The length of one of the effect's units, in the particle's space.
    float size, rotation, spin, phase;
    Color color;
    int sprite;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;
  void BuildMesh(Mesh& mesh) override;

  void Restart();
  void Prewarm();
  void Step(float seconds);
  void Emit(float seconds);
  int CountDue(float seconds, float distance);
  void Spawn(const Affine& birthplace);
  void AddParticle(Mesh& mesh, const Particle& particle) const;
  void Finish();

  Affine EmitterToWorld() const;
  Vec2 PointInShape();
  float Draw(Spread spread) { return random.Range(spread.min, spread.max); }

  std::vector<Particle> particles;
  Random random;
  std::optional<Vec2> lastPosition;
  float clock = 0;
  float owed = 0;
  bool playing = false;
  bool emitting = false;
  bool burstDue = false;
};

}  // namespace radever
