/*
 * Draws a seed from the device's entropy source as an int.
 */
#include "framework/SubtractiveRandom.h"

#include "engine/Engine.h"
#include "platform/Entropy.h"

namespace radever {

int SubtractiveRandom::FreshSeed() { return static_cast<int>(CurrentDevice().Entropy().NextSeed()); }

}  // namespace radever
