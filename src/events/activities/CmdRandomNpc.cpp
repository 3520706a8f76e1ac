/*
 * Draws a rival's name, avatar and seed at random; the score stays 0 until UpdateNpcs derives it
 * from the seed.
 */
#include "events/activities/CmdRandomNpc.h"

#include "engine/core/Random.h"
#include "events/activities/NpcNameService.h"
#include "player/profile/IProfileService.h"

namespace radever {

Npc CmdRandomNpc::Execute() {
  return {.name = GetService<INpcNameService>().GetRandomName(),
          .avatar = Random::Shared().Range(0, GetService<IProfileService>().AvatarTotalCount()),
          .seed = Random::Shared().Range(0, 1000)};
}

}  // namespace radever
