/*
 * Simulates the particles of one recipe and draws each as a quad. Play and OnEnable go through
 * Restart, which sets only flags, clock and position; OnAnimate then does the work of each frame:
 * it moves and retires old particles, adds new ones and finishes once emission is over and none
 * are left. BuildMesh reads the same particles, so whatever changes them must mark the mesh dirty.
 * They are stored in emitter or world space, and MeshToWorld must agree with that choice.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "platform/Entropy.h"

namespace radever {
namespace {

constexpr float PrewarmStep = 0.1f;
constexpr float SwayRadiansPerSecond = 1.7f;
// A fluttering particle never turns quite edge on, where it would flicker.
constexpr float ThinnestFlutter = 0.25f;

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

// The square root of the change in area: a scale of 2 by 8 counts as 4, mirrored or not.
float UnitOf(const Affine& transform) { return std::sqrt(std::abs(transform.Determinant())); }

// Three keys lie at 0, 0.5 and 1: with {1, 1, 0} a progress of 0.75 is place 1.5, halfway from 1
// to 0, and gives 0.5.
float Sample(const std::vector<float>& keys, float progress) {
  if (keys.empty()) return 1;
  const float place = progress * static_cast<float>(keys.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleEffect recipe)
    : effect{std::move(recipe)}, random{CurrentDevice().Entropy().NextSeed()} {
  if (effect.additive) SetMaterial(Material::Additive());
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
    system->particles.clear();
    system->SetMeshDirty();
  }
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(GetNode().GetAllInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
    return system->IsRunning() && (system->emitting || !system->particles.empty());
  });
}

Affine ParticleSystem::MeshToWorld() const {
  return effect.space == SimulationSpace::World ? Affine{} : EmitterToWorld();
}

void ParticleSystem::OnEnable() {
  if (effect.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  playing = emitting = false;
  particles.clear();
  SetMeshDirty();
}

void ParticleSystem::OnAnimate() {
  if (!playing) return;
  // An empty lastPosition marks the first frame since Restart, as Emit fills it.
  if (!lastPosition && effect.looping && effect.prewarm && particles.empty()) Prewarm();
  const bool showed = !particles.empty();
  Step(Time::Delta());
  // Also when the last particle has just died, or it would stay in the mesh.
  if (showed || !particles.empty()) SetMeshDirty();
  // An action to take must wait for the systems below; without one this system ends alone.
  if (!emitting && particles.empty() && (effect.stopAction == StopAction::None || !IsAlive())) Finish();
}

void ParticleSystem::Restart() {
  playing = emitting = burstDue = true;
  clock = -effect.delay;
  owed = 0;
  // Keeps a move between two plays from counting as distance, and makes prewarming due again.
  lastPosition.reset();
}

// Covers the longest lifetime in whole steps: 0.25 seconds take 3.
void ParticleSystem::Prewarm() {
  const auto steps = static_cast<int>(std::ceil(effect.lifetime.max / PrewarmStep));
  for (int step = 0; step < steps; ++step) Step(PrewarmStep);
}

void ParticleSystem::Step(float seconds) {
  // Exponential, so that two short steps slow a particle as much as one long one.
  const float kept = std::exp(-effect.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + effect.gravity * (particle.unit * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // The dead go before the births, to make room under maxParticles.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
  const Affine emitter = EmitterToWorld();
  const Vec2 from = std::exchange(lastPosition, emitter.origin).value_or(emitter.origin);
  const float unit = UnitOf(emitter);
  const int due = CountDue(seconds, unit > 0 ? glm::distance(from, emitter.origin) / unit : 0);
  // Births past the limit are dropped, not put off, as CountDue no longer owes them. Lowering the
  // limit can make this negative, and then none is born.
  const int count = std::min(due, effect.maxParticles - ParticleCount());
  for (int number = 1; number <= count; ++number) {
    // Spread along the way the emitter came, so that a fast trail has no gaps.
    const Vec2 onTheWay = Lerp(from, emitter.origin, static_cast<float>(number) / static_cast<float>(count));
    Spawn(effect.space == SimulationSpace::World ? Affine{emitter.x, emitter.y, onTheWay} : Affine{});
  }
}

int ParticleSystem::CountDue(float seconds, float distance) {
  const float start = std::max(clock, 0.f);
  clock += seconds;
  if (clock < 0) return 0;
  const float end = effect.looping ? clock : std::min(clock, effect.duration);
  owed += effect.rate * (end - start) + effect.rateOverDistance * distance;
  const auto steady = static_cast<int>(owed);
  owed -= static_cast<float>(steady);
  const int burst = std::exchange(burstDue, false) ? effect.burst : 0;
  // A looping round has already counted its overshoot, so going back to 0 loses no steady births;
  // its next burst comes with the next step.
  if (clock >= effect.duration) {
    emitting = burstDue = effect.looping;
    clock = 0;
  }
  return steady + burst;
}

void ParticleSystem::Spawn(const Affine& birthplace) {
  if (effect.sprites.empty() || effect.colors.empty()) return;
  const Vec2 point = PointInShape();
  // A point at the very centre has no outward way and cannot be normalised, so it gets a random
  // heading.
  const Vec2 outward = glm::length(point) > 0 ? glm::normalize(point) : Heading(random.Range(0.f, 2 * Pi));
  const Vec2 direction = effect.direction ? Heading(Radians(Draw(*effect.direction))) : outward;
  particles.push_back({.position = birthplace.Point(point),
                       .velocity = birthplace.Direction(direction * Draw(effect.speed)),
                       .age = 0,
                       .lifetime = std::max(Draw(effect.lifetime), 0.001f),
                       .unit = UnitOf(birthplace),
                       .size = Draw(effect.size),
                       .rotation = Draw(effect.rotation),
                       .spin = Draw(effect.spin),
                       .phase = random.Range(0.f, 2 * Pi),
                       .color = random.Pick(effect.colors),
                       .sprite = random.Range(0, static_cast<int>(effect.sprites.size()))});
}

Vec2 ParticleSystem::PointInShape() {
  const EmitterShape& shape = effect.shape;
  if (shape.kind == EmitterShape::Kind::Ellipse) {
    // The square root spreads births evenly over the area: a draw of 0.25 reaches half the radius,
    // within which lies a quarter of the disc.
    const float reach = shape.edgeOnly ? 1 : std::sqrt(random.Value());
    return Heading(random.Range(0.f, 2 * Pi)) * shape.size * (reach / 2);
  }
  Vec2 point{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
  if (shape.edgeOnly) {
    // Sides are picked by length: a 3 by 1 frame gets three quarters of its births on top and
    // bottom.
    const bool onTopOrBottom = random.Range(0.f, shape.size.x + shape.size.y) < shape.size.x;
    float& across = onTopOrBottom ? point.y : point.x;
    across = std::copysign(0.5f, across);
  }
  return point * shape.size;
}

void ParticleSystem::Finish() {
  playing = false;
  if (effect.stopAction == StopAction::Disable) SetActive(false);
  if (effect.stopAction == StopAction::Destroy) GetNode().Destroy();
}

Affine ParticleSystem::EmitterToWorld() const {
  const Node& node = GetNode();
  if (effect.scaling == ParticleScaling::Inherited) return node.ToWorld();
  return Affine::Of(node.Position(), node.Rotation(), node.Scale());
}

void ParticleSystem::BuildMesh(Mesh& mesh) {
  if (effect.sprites.empty()) return;
  mesh.Use(effect.sprites.front());
  for (const Particle& particle : particles) AddParticle(mesh, particle);
}

void ParticleSystem::AddParticle(Mesh& mesh, const Particle& particle) const {
  // The recipe may have lost sprites since the birth, so the index wraps.
  const Sprite& sprite = effect.sprites[particle.sprite % effect.sprites.size()];
  if (!sprite) return;
  const float progress = particle.age / particle.lifetime;
  // Size sets the width and the height follows: a 100 by 50 sprite at 0.2 measures 0.2 by 0.1
  // units.
  Vec2 size = sprite.Size() * (particle.unit * particle.size * Sample(effect.sizeOverLife, progress) / sprite.Size().x);
  if (effect.flutter != 0) {
    size.x *= Lerp(ThinnestFlutter, 1.f, std::abs(std::cos(particle.phase + 2 * Pi * effect.flutter * particle.age)));
  }
  // Taking off the sine at birth makes each drift start from 0.
  const float drift = std::sin(particle.phase + SwayRadiansPerSecond * particle.age) - std::sin(particle.phase);
  const float travel = effect.faceTravel ? std::atan2(particle.velocity.y, particle.velocity.x) * 180 / Pi : 0;
  const Affine place =
      Affine::Of(particle.position + Vec2{drift * effect.sway * particle.unit, 0}, particle.rotation + travel, size);
  const Color color = particle.color.WithAlpha(particle.color.a * Sample(effect.alphaOverLife, progress));
  const auto corner = [&](Vec2 point) { return Vertex{place.Point(point - 0.5f), sprite.Uv(point), color}; };
  mesh.AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

}  // namespace radever
