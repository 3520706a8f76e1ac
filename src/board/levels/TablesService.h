#pragma once

#include <optional>

#include "board/levels/ITablesService.h"

namespace radever {

/// Reads the tables from the assets. A faulty table stops start-up.
class TablesService : public AbstractService, public ITablesService {
 public:
  void Init() override;

  const radever::Tables& Tables() const override { return tables.value(); }

  LevelConfig GetNormalLevelConfig(int level) const override;
  LevelConfig GetHardLevelConfig(int level) const override;
  LevelConfig GetDailyLevelConfig(DateTime date) const override;
  LevelConfig GetTreasureTourLevelConfig(int levelId, GameMode mode) const override;

 private:
  std::optional<radever::Tables> tables;
};

}  // namespace radever
