/*
 * Turns a tap or drag into a removed pair, and lets each removal decide whether the game goes on.
 * Both requests go through `TryPair`, which applies the move and then either sends
 * `CmdTilesPaired` or, with several partners, leaves the choice to the player. The commands change
 * the board service first and send events afterwards, so listeners find the new state. Misses end
 * in `CmdClearCombo`, which also reports them to analytics.
 */
#include "board/commands/PlayCommands.h"

#include <array>

#include "board/BoardEvents.h"
#include "board/IBoardDataService.h"
#include "board/IGameScoreService.h"
#include "board/IGameService.h"
#include "board/levels/INormalLevelService.h"
#include "board/model/MoveRules.h"
#include "events/tour/ITreasureTourGamePlayService.h"
#include "player/audio/IAudioService.h"
#include "screens/flow/LeaveCommands.h"
#include "screens/flow/WinCommands.h"
#include "screens/guide/GuideFirstRun.h"
#include "services/analytics/IAnalyticsService.h"

namespace radever {
namespace {

/// Misses are reported only while they tell something about learning the game.
constexpr int LastLevelReportingMisses = 99;

/// Makes the move if it pairs, and answers whether it did.
bool TryPair(const ICanGetLocator& sender, TileData tile, const Move& move) {
  auto& boardData = sender.GetService<IBoardDataService>();
  // A slide further than there is room would bury other tiles.
  if (!move.IsTap() && move.distance > boardData.GetMaxDistance(move.from, move.direction)) return false;
  const std::vector<TileData> partners = boardData.CheckMove(tile, move);
  if (partners.empty()) return false;

  // The move is applied only once a partner is known, so a miss returns with no move applied and
  // nothing to undo.
  const std::vector<TileData> updatedTiles = boardData.ApplyMove(move);
  if (partners.size() == 1) {
    sender.SendCommand<CmdTilesPaired>({tile, partners.front(), updatedTiles, move});
  } else {
    // The slide is announced now, while the choice is still open. The `CmdTilesPaired` that ends
    // the choice therefore carries no updated tiles.
    sender.SendCommand<CmdUpdateTiles>(updatedTiles);
    sender.SendCommand<CmdStartMultiPair>({tile, partners, move});
  }
  return true;
}

}  // namespace

bool CmdClickRequest::Execute(MoveRequest request) {
  if (TryPair(*this, request.tile, request.move)) return true;
  SendCommand<CmdClearCombo>(ErrorType::Click);
  return false;
}

bool CmdMoveTileRequest::Execute(MoveRequest request) {
  if (TryPair(*this, request.tile, request.move)) return true;
  if (!request.move.IsTap()) SendCommand<CmdClearCombo>(ErrorType::Drag);
  return false;
}

void CmdTilesPaired::Execute(Pairing pairing) {
  const auto& [tile1, tile2, updatedTiles, move] = pairing;
  auto& boardData = GetService<IBoardDataService>();
  SendCommand<CmdUpdateTiles>(updatedTiles);

  // The partner's position is looked up by its id, so this must happen before the pair is removed.
  const int distance = rules::PairDistance(move, boardData.GetPositionByUId(tile2.uniqueId));
  boardData.RemoveTiles(std::array{tile1, tile2});
  GetService<IAudioService>().PlaySfx(AudioKey::tile_click);
  boardData.SetHintFlag(false);

  // Read before `UpdateValidMoves` replaces the count. The event's last flag is true when removing
  // the only pair opened up several: 1 before and 3 after gives true, while 1 then 1, or 2 then 3,
  // gives false.
  const bool wasOnlyPair = boardData.ValidMoveCount().Value() == 1;
  boardData.UpdateValidMoves();
  SendEvent(TilesPairedEvent{tile1, tile2, distance, wasOnlyPair && boardData.ValidMoveCount().Value() > 1});
  SendEvent(TilesPreClampedEvent{tile1, tile2});

  // Needs the refreshed count, since a count of zero starts the lose flow. The two commands below
  // are sent even when the game has just ended.
  SendCommand<CmdCheckGameStatus>();
  SendCommand<CmdUpdateUndoStatus>();
  SendCommand<CmdHandleHalfGame>();
}

void CmdStartMultiPair::Execute(PartnerChoice choice) {
  SendEvent(StartMultiPairEvent{choice.tile, std::move(choice.tilesCanPair), choice.move});
}

void CmdMultiPairCancel::Execute() {
  auto& boardData = GetService<IBoardDataService>();
  // The move was applied before the player was asked, so cancelling means a real undo. The type
  // lets listeners tell it from other undos.
  SendEvent(UndoTilesEvent{.updatedTiles = boardData.Undo().updatedTiles, .type = UndoType::MultiCancel});
  SendCommand<CmdUpdateUndoStatus>();
}

void CmdUpdateTiles::Execute(std::vector<TileData> updatedTiles) {
  SendEvent(UpdateTilesEvent{std::move(updatedTiles)});
}

void CmdInvalidMove::Execute() { SendEvent(InvalidMoveEvent{}); }

void CmdClearCombo::Execute(ErrorType errorType) {
  GetService<IGameScoreService>().ClearCombo();
  GetService<IAudioService>().PlaySfx(AudioKey::cant_click);

  auto& analytics = GetService<IAnalyticsService>();
  const GameMode mode = GetService<IGameService>().GameMode();
  const int level = GetService<INormalLevelService>().CurrentLevel().Value();
  const int hardLevel = GetService<INormalLevelService>().CurrentHardLevel().Value();
  // The combo and the sound above apply in every mode; only these three modes report the miss.
  // Level 99 is still reported, level 100 is not.
  if (mode == GameMode::Normal && level <= LastLevelReportingMisses) analytics.OnNormalLevelError(level);
  if (mode == GameMode::Hard && hardLevel <= LastLevelReportingMisses) analytics.OnHardLevelError(hardLevel);
  if (mode == GameMode::FirstRun) analytics.OnGuideError(GuideFirstRun::step + 1, static_cast<int>(errorType));
}

void CmdCheckGameStatus::Execute() {
  auto& boardData = GetService<IBoardDataService>();
  if (!boardData.Board()) return;

  auto& game = GetService<IGameService>();
  // Winning is tested first because an empty board has no moves either and would otherwise count
  // as lost.
  if (boardData.BoardEmpty() || GetService<ITreasureTourGamePlayService>().AdditionalWinCondition(game.GameMode())) {
    SendCommand<CmdWin>().Forget();
  } else if (boardData.ValidMoveCount().Value() == 0) {
    SendCommand<CmdLose>().Forget();
  }
}

void CmdClearBoard::Execute() {
  auto& boardData = GetService<IBoardDataService>();
  boardData.SetBoard(std::nullopt);
  // The undo stack goes with the board, or an undo could bring back tiles of a game that is gone.
  boardData.SetUndoStack({});
  SendEvent(ClearBoardEvent{});
}

void CmdUpdateUndoStatus::Execute() { SendEvent(UpdateUndoStatusEvent{GetService<IBoardDataService>().CanUndo()}); }

void CmdHandleHalfGame::Execute() {
  auto& boardData = GetService<IBoardDataService>();
  if (boardData.HalfGame() || !boardData.BoardHalfEmpty()) return;
  // Set before reporting and in every mode, though only two modes report. A `LevelGameSave`
  // carries the flag, so a resumed game does not report a second time.
  boardData.SetHalfGame(true);

  auto& analytics = GetService<IAnalyticsService>();
  auto& levels = GetService<INormalLevelService>();
  const GameMode mode = GetService<IGameService>().GameMode();
  if (mode == GameMode::Normal) analytics.OnNormalLevelHalfGame(levels.CurrentLevel().Value());
  if (mode == GameMode::Hard) analytics.OnHardLevelHalfGame(levels.CurrentHardLevel().Value());
}

}  // namespace radever
