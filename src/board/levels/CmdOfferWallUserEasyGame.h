#pragma once

#include "board/levels/Tables.h"
#include "framework/locator/Command.h"
#include "framework/time/DateTime.h"

namespace radever {

/// A board, with what it was looked up for.
struct LevelConfigInfo {
  LevelConfig levelConfig;
  GameMode mode = GameMode::Normal;
  int level = 0;      ///< Normal and Hard.
  DateTime dateTime;  ///< Daily.
  int levelId = 0;    ///< The tour.
};

/// Gives players who came through an offer wall small boards in place of the demanding Normal and Hard ones.
class CmdOfferWallUserEasyGame : public AbstractCommand<LevelConfigInfo, LevelConfig> {
 public:
  LevelConfig Execute(LevelConfigInfo info) override;
};

}  // namespace radever
