/*
 * Loads the design tables once and answers which board a player gets. Each look-up takes the board
 * from the tables and sends a copy through the offer wall command, which has the last word on its
 * size and difficulty. Init has to run before any look-up.
 */
#include "board/levels/TablesService.h"

#include "board/levels/CmdOfferWallUserEasyGame.h"
#include "engine/assets/TextAsset.h"
#include "framework/assets/IAssetService.h"
#include "framework/json/Json.h"

namespace radever {

void TablesService::Init() {
  // The loader may hold the asset service by reference because Tables calls it only while it is
  // being constructed and does not keep it.
  tables.emplace([&assets = GetService<IAssetService>()](std::string_view name) {
    return Json::Parse(assets.Load<TextAsset>(fmt::format("Assets/Config/Json/{}.json", name)).text);
  });
}

LevelConfig TablesService::GetNormalLevelConfig(int level) const {
  return SendCommand<CmdOfferWallUserEasyGame>(
      {.levelConfig = Tables().NormalBoard(level), .mode = GameMode::Normal, .level = level});
}

LevelConfig TablesService::GetHardLevelConfig(int level) const {
  return SendCommand<CmdOfferWallUserEasyGame>(
      {.levelConfig = Tables().HardBoard(level), .mode = GameMode::Hard, .level = level});
}

LevelConfig TablesService::GetDailyLevelConfig(DateTime date) const {
  // The command changes only Normal and Hard boards, so a Daily one comes back as it was.
  return SendCommand<CmdOfferWallUserEasyGame>(
      {.levelConfig = Tables().DailyBoard(date.DayOfYear()), .mode = GameMode::Daily, .dateTime = date});
}

LevelConfig TablesService::GetTreasureTourLevelConfig(int levelId, GameMode mode) const {
  // The id names a board directly, so no level table is consulted and nothing wraps: an unknown id
  // throws.
  return SendCommand<CmdOfferWallUserEasyGame>(
      {.levelConfig = Tables().LevelConfigTable()[levelId], .mode = mode, .levelId = levelId});
}

}  // namespace radever
