#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace radever {

/// A number drawn afresh for each particle.
struct Spread {
  constexpr Spread(float exactly = 0) : min{exactly}, max{exactly} {}
  constexpr Spread(float min, float max) : min{min}, max{max} {}

  float min, max;
};

/// Where particles are born: anywhere inside the shape, or on its edge.
struct EmitterShape {
  enum class Kind { Ellipse, Rectangle };

  Kind kind = Kind::Ellipse;
  Vec2 size{};
  bool edgeOnly = false;

  static EmitterShape Disc(float radius) { return {Kind::Ellipse, Vec2{2 * radius}}; }
  static EmitterShape Ring(float radius) { return {Kind::Ellipse, Vec2{2 * radius}, true}; }
  static EmitterShape Box(Vec2 size) { return {Kind::Rectangle, size}; }
  static EmitterShape Frame(Vec2 size) { return {Kind::Rectangle, size, true}; }
};

/// Whether particles move with their emitter or stay where they were born.
enum class SimulationSpace { Local, World };
/// What becomes of the node when its system and all below it have played out.
enum class StopAction { None, Disable, Destroy };
/// `Own`: lengths are world units (192 canvas units) times the node's own scale, wherever it is put.
/// `Inherited`: lengths are the node's local units, like those of an image beside it.
enum class ParticleScaling { Own, Inherited };

/// The recipe of a particle system. Times are seconds of game time and angles are degrees.
struct ParticleEffect {
  /// Each particle takes one of the sprites, which share an atlas page, and one of the colours.
  std::vector<Sprite> sprites;
  std::vector<Color> colors{Color::White()};
  bool additive = false;

  // Emission
  float duration = 1;
  bool looping = false;
  bool prewarm = false;  ///< A looping system starts as if it had been running for long.
  float delay = 0;
  int burst = 0;               ///< At the start of each round.
  float rate = 0;              ///< A second.
  float rateOverDistance = 0;  ///< For each unit that the emitter moves.
  int maxParticles = 1000;
  EmitterShape shape;

  // At birth
  Spread lifetime = 1;
  Spread size = 0.2f;  ///< The width; the height keeps the sprite's shape.
  Spread speed = 0;
  std::optional<Spread> direction;  ///< 0 is right and 90 up; without one they fly away from the centre.
  Spread rotation = 0;
  Spread spin = 0;  ///< A second.

  // In life
  Vec2 gravity{};
  float drag = 0;     ///< How fast speed dies away: after 1 / drag seconds about a third is left.
  float sway = 0;     ///< How far it drifts from side to side.
  float flutter = 0;  ///< Turns a second about its own axis, like a falling petal.
  bool faceTravel = false;
  /// Evenly spaced from birth to death.
  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1, 1, 0};

  SimulationSpace space = SimulationSpace::Local;
  ParticleScaling scaling = ParticleScaling::Own;
  StopAction stopAction = StopAction::None;
  bool playOnEnable = true;
};

}  // namespace radever
