/*
 * Swaps a looked-up board for a smaller preset when the attribution service reports an offer wall
 * user; for others it returns the board as it came. The seed and id are kept in either case.
 */
#include "board/levels/CmdOfferWallUserEasyGame.h"

#include "platform/Log.h"
#include "services/attribution/IAttributionStatusService.h"

namespace radever {
namespace {

struct EasyBoard {
  int column;
  int row;
  int difficulty;
};
constexpr EasyBoard Usual{6, 8, 1};
constexpr EasyBoard EveryFifthHard{7, 9, 2};

void Ease(LevelConfig& config, EasyBoard easy) {
  // An outline cut to another size would leave tiles without partners.
  if (config.column != easy.column || config.row != easy.row) config.posConfig.clear();
  config.column = easy.column;
  config.row = easy.row;
  config.difficulty = easy.difficulty;
}

}  // namespace

LevelConfig CmdOfferWallUserEasyGame::Execute(LevelConfigInfo info) {
  LevelConfig& config = info.levelConfig;
  Log::Error("关卡信息:{}", config.ToString());
  if (!GetService<IAttributionStatusService>().IsOfferWallUser()) return config;

  // Replaces every Hard board: level 15 gets 7 by 9 at difficulty 2, level 16 gets 6 by 8 at
  // difficulty 1.
  if (info.mode == GameMode::Hard) Ease(config, info.level % 5 == 0 ? EveryFifthHard : Usual);
  // A Normal board of difficulty 1 or less keeps its own size and outline.
  if (info.mode == GameMode::Normal && config.difficulty > Usual.difficulty) Ease(config, Usual);
  Log::Error("积分墙用户:{}", config.ToString());
  return config;
}

}  // namespace radever
