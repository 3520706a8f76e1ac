#pragma once

#include "events/activities/RankActivity.h"
#include "framework/locator/Command.h"

namespace radever {

/// Makes up a rival who has not scored yet.
class CmdRandomNpc final : public AbstractCommand<Npc> {
  Npc Execute() override;
};

}  // namespace radever
