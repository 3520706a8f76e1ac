#pragma once

#include "engine/scene/Draft.h"

namespace radever {

/// "flowers": petals that burst from a paired tile. One unit is the tile's width.
Draft FlowersParticles();
/// "chest_0" and "chest_1": the light, and the stars and confetti, of a chest that opens.
Draft ChestLightParticles();
Draft ChestConfettiParticles();
/// "trail_2" and "trail_3": golden dust behind the crown, and a comet that carries a collected item.
Draft DustTrailParticles();
Draft CometParticles();
/// "rect_0": sparkles off the edge of a rectangle, whose size in the world and whose rate the caller sets.
Draft FrameSparkleParticles();

/// Endless rays and sparkles behind a prize, that wide in the units of its parent: "tt_medal" and "tt_medal_half".
Draft ShineParticles(float size);

}  // namespace radever
