/*
 * Describes the game's particle effects as node trees, one particle system to a layer. The helpers
 * make the recurring layers, a flash, a spray of sparks and a trail, and each public function
 * mixes these with layers of its own, listed back to front. Most effects then get a fixed sort
 * key, above the board or above the panels. Nothing is played here: one-shot layers have a short
 * or zero duration, while trails loop and are set not to play on enable, so whoever uses them has
 * to start them.
 */
#include "player/particles/ParticleTemplates.h"

#include "engine/assets/Catalogue.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/kit/Look.h"

namespace radever {

namespace {

constexpr Color Sunlight = Color::Hex(0xFFE9A8);
constexpr Color Amber = Color::Hex(0xFFC94D);
constexpr Spread AnyAngle{0, 360};

// Over the tiles and the pair's line but under the score that rises there, and over every dialog.
constexpr SortKey OverBoard{SortingLayer::Default, 10};
constexpr SortKey OverPanels{SortingLayer::UI, 800};

/// The layers of an effect, back to front; the first carries the others.
Draft Effect(std::string name, std::vector<ParticleEffect> layers) {
  // The list needs at least one layer, since the first becomes the root. It was passed by value,
  // so moving out of it leaves the callers' constants intact, and the loop skips the first, which
  // has been moved from.
  const Draft root = Draft{std::move(name)}.With<ParticleSystem>(std::move(layers.front()));
  for (auto& layer : layers | std::views::drop(1)) root.Child(Draft{"Layer"}.With<ParticleSystem>(std::move(layer)));
  return root;
}

Draft Sorted(SortKey key, const Draft& effect) {
  // Changes the nodes behind the draft, so the effect that is returned is the one passed in, with
  // its layers sorted.
  SetSortingBelow(*effect, key.layer, key.order);
  return effect;
}

/// One picture that swells and fades.
ParticleEffect Flash(std::string_view sprite, Color color, float size, float seconds) {
  // A burst of one with no duration gives a single particle, so `seconds` is the length of the
  // whole flash. Size only grows while alpha peaks early and falls to 0, so the picture is gone
  // when it is largest.
  return {.sprites = {LoadSprite(sprite)},
          .colors = {color},
          .additive = true,
          .duration = 0,
          .burst = 1,
          .lifetime = seconds,
          .size = size,
          .rotation = AnyAngle,
          .spin = -25,
          .sizeOverLife = {0.3f, 0.8f, 0.95f, 1},
          .alphaOverLife = {0.6f, 1, 0.5f, 0}};
}

/// Sparks that fly outwards about as far as `reach`, and wink out.
ParticleEffect Sparks(int count, float reach, Spread size) {
  // The reach sets both the starting disc and the speed: 0.9 gives a radius of 0.18 and speeds
  // from 1.35 to 4.05. Drag and lifetime don't scale with it, so changing either changes how far
  // the sparks really get.
  return {.sprites = {LoadSprite("sparkle")},
          .colors = {Color::White(), Sunlight, Amber},
          .duration = 0,
          .burst = count,
          .shape = EmitterShape::Disc(reach / 5),
          .lifetime = {0.45f, 0.8f},
          .size = size,
          .speed = {reach * 1.5f, reach * 4.5f},
          .spin = {-120, 120},
          .drag = 4,
          .sizeOverLife = {0.4f, 1, 0.6f, 0.8f, 0},
          .alphaOverLife = {1}};
}

/// What a moving emitter leaves behind.
ParticleEffect Wake(std::string_view sprite, float perUnit, Spread size) {
  // The same number serves as the rate over time and over distance, so a resting emitter still
  // sheds a little and a fast one leaves no gaps. World space keeps the particles where they were
  // born; otherwise they would travel along with the emitter.
  return {.sprites = {LoadSprite(sprite)},
          .colors = {Color::White(), Sunlight, Amber},
          .looping = true,
          .rate = perUnit,
          .rateOverDistance = perUnit,
          .shape = EmitterShape::Disc(0.14f),
          .lifetime = {0.35f, 0.75f},
          .size = size,
          .speed = {0.1f, 0.5f},
          .rotation = AnyAngle,
          .spin = {-140, 140},
          .gravity = {0, -0.9f},
          .sizeOverLife = {1, 0.75f, 0},
          .space = SimulationSpace::World,
          .playOnEnable = false};
}

}  // namespace

Draft FlowersParticles() {
  // White stands twice among the three colours, so pink is the rarer petal. Sway and flutter, with
  // the drag and the pull downwards, make the petals drift rather than drop.
  const ParticleEffect petals{.sprites = {LoadSprite("petal")},
                              .colors = {Color::White(), Color::White(), Color::Hex(0xFFD6E4)},
                              .duration = 0,
                              .burst = 11,
                              .shape = EmitterShape::Disc(0.25f),
                              .lifetime = {0.7f, 1.1f},
                              .size = {0.24f, 0.42f},
                              .speed = {2, 5},
                              .rotation = AnyAngle,
                              .spin = {-220, 220},
                              .gravity = {0, -3},
                              .drag = 4,
                              .sway = 0.12f,
                              .flutter = 0.7f,
                              .sizeOverLife = {0.5f, 1, 1, 1, 0.8f},
                              .alphaOverLife = {1, 1, 1, 0}};
  const ParticleEffect glow = Flash("glow", Sunlight.WithAlpha(0.6f), 2, 0.35f);
  // The glow lies at the back and the sparks in front of the petals.
  return Sorted(OverBoard, Effect("Flowers", {glow, petals, Sparks(6, 0.9f, {0.22f, 0.45f})}));
}

Draft ChestLightParticles() {
  return Sorted(OverPanels, Effect("ChestLight", {Flash("rays", Amber.WithAlpha(0.55f), 3.4f, 0.9f),
                                                  Flash("glow", Sunlight.WithAlpha(0.45f), 2, 0.45f),
                                                  Sparks(18, 1.4f, {0.18f, 0.42f})}));
}

Draft ChestConfettiParticles() {
  // The burst gives 16 pieces at once and the rate 140 × 0.15 = 21 more, about 37 in all. The
  // directions from 55 to 125 degrees form a fan of 35 to either side of straight up, and gravity
  // brings the pieces back down.
  const ParticleEffect confetti{
      .sprites = {LoadSprite("confetti")},
      .colors = {Amber, Color::Hex(0xE5484D), Color::Hex(0x3CC08E), kit::palette::Lake, kit::palette::Cream},
      .duration = 0.15f,
      .burst = 16,
      .rate = 140,
      .shape = EmitterShape::Box({0.4f, 0.1f}),
      .lifetime = {1, 1.5f},
      .size = {0.07f, 0.12f},
      .speed = {3, 7.5f},
      .direction = Spread{55, 125},
      .rotation = AnyAngle,
      .spin = {-300, 300},
      .gravity = {0, -5.5f},
      .drag = 2.2f,
      .sway = 0.08f,
      .flutter = 1.4f,
      .alphaOverLife = {1, 1, 1, 1, 0}};
  // A copy, so the stars share the confetti's shape, speeds and fall, and a change to those above
  // changes both.
  ParticleEffect stars = confetti;
  stars.sprites = {LoadSprite("star")};
  stars.colors = {Amber, Sunlight};
  stars.burst = 9;
  // Without a rate only the burst of 9 remains, and without flutter the stars don't flip like
  // paper.
  stars.rate = stars.flutter = 0;
  stars.size = {0.14f, 0.26f};
  return Sorted(OverPanels, Effect("ChestConfetti", {confetti, stars}));
}

Draft DustTrailParticles() {
  // Two trails on one emitter: many larger sparkles, 14 for each unit travelled, and 5 small stars
  // in front of them.
  return Sorted(OverPanels,
                Effect("DustTrail", {Wake("sparkle", 14, {0.16f, 0.36f}), Wake("star", 5, {0.08f, 0.16f})}));
}

Draft CometParticles() {
  // Each puff lives 0.26 s and shrinks to a tenth while it fades, so the tail tapers, and it grows
  // longer the faster the emitter moves.
  const ParticleEffect tail{.sprites = {LoadSprite("soft_circle")},
                            .colors = {Amber.WithAlpha(0.55f)},
                            .looping = true,
                            .rate = 30,
                            .rateOverDistance = 28,
                            .lifetime = 0.26f,
                            .size = 0.3f,
                            .sizeOverLife = {1, 0.1f},
                            .alphaOverLife = {1, 0},
                            .space = SimulationSpace::World,
                            .playOnEnable = false};
  // The burst shows a head at once. At 20 a second one follows every 0.05 s and lives 0.16 s, so
  // about three overlap and the head twinkles without going out. Unlike the tail and the wake, it
  // doesn't ask for world space.
  const ParticleEffect head{.sprites = {LoadSprite("sparkle")},
                            .looping = true,
                            .burst = 1,
                            .rate = 20,
                            .lifetime = 0.16f,
                            .size = {0.55f, 0.7f},
                            .rotation = {-15, 15},
                            .playOnEnable = false};
  return Sorted(OverPanels, Effect("Comet", {tail, Wake("sparkle", 7, {0.14f, 0.28f}), head}));
}

Draft FrameSparkleParticles() {
  // The count of 0 switches off the burst; the sparks come from the rate instead, 200 × 0.12 = 24
  // of them spread along the frame. As the shape is replaced too, the reach of 0.3 only sets the
  // speed, 0.45 to 1.35.
  ParticleEffect sparks = Sparks(0, 0.3f, {0.16f, 0.38f});
  sparks.duration = 0.12f;
  sparks.rate = 200;
  sparks.shape = EmitterShape::Frame({1, 1});
  return Sorted(OverPanels, Effect("FrameSparkles", {sparks}));
}

// The only effect here without a sort key, so its order is left to the place where it is used. A
// rate of 0.5 and a life of 4 s keep about two sheaves of rays alive, and prewarming shows them
// from the first frame. Their spins are all negative, so they turn the same way.
Draft ShineParticles(float size) {
  // Overlapping sheaves of rays fade in and out at different angles, so the light shimmers as it turns.
  const ParticleEffect rays{.sprites = {LoadSprite("rays")},
                            .colors = {Amber.WithAlpha(0.6f)},
                            .additive = true,
                            .looping = true,
                            .prewarm = true,
                            .rate = 0.5f,
                            .lifetime = 4,
                            .size = size,
                            .rotation = AnyAngle,
                            .spin = {-14, -8},
                            .alphaOverLife = {0, 1, 0},
                            .scaling = ParticleScaling::Inherited};
  // Every length is a share of `size`, so the glints keep their proportion to the rays: a size of
  // 10 gives a ring of radius 2.4 and glints of 0.4 to 0.9. At 7 a second, some 6 to 10 are alive
  // at once.
  const ParticleEffect glints{.sprites = {LoadSprite("sparkle")},
                              .colors = {Color::White(), Sunlight},
                              .looping = true,
                              .prewarm = true,
                              .rate = 7,
                              .shape = EmitterShape::Ring(size * 0.24f),
                              .lifetime = {0.9f, 1.5f},
                              .size = {size * 0.04f, size * 0.09f},
                              .speed = {size * 0.04f, size * 0.16f},
                              .spin = {-40, 40},
                              .sizeOverLife = {0, 1, 0.6f, 0},
                              .alphaOverLife = {1},
                              .scaling = ParticleScaling::Inherited};
  return Effect("Shine", {rays, glints});
}

}  // namespace radever
