#pragma once

#include "board/levels/Tables.h"
#include "framework/locator/IService.h"
#include "framework/time/DateTime.h"

namespace radever {

/// The configuration tables, ready from `Init` on, and the board that this player gets for each level.
/// A look-up throws `std::out_of_range` when a row is missing.
class ITablesService : public virtual IService {
 public:
  virtual const radever::Tables& Tables() const = 0;

  virtual LevelConfig GetNormalLevelConfig(int level) const = 0;
  virtual LevelConfig GetHardLevelConfig(int level) const = 0;
  virtual LevelConfig GetDailyLevelConfig(DateTime date) const = 0;
  virtual LevelConfig GetTreasureTourLevelConfig(int levelId, GameMode mode) const = 0;
};

}  // namespace radever
