/*
 * Carries out hints, shuffle, undo and automatic play on the board service, then informs the rest
 * of the game through events and further commands. A hint is built from a valid move and its
 * partners, and its type is worked out from the partners' cells. Shuffle and undo change the model
 * before they send their events, so receivers see the new board. Automatic play repeats single
 * random moves, each checked again against the board just before it is made.
 */
#include "board/commands/AidCommands.h"

#include <algorithm>
#include <array>

#include "board/IBoardDataService.h"
#include "board/IGameScoreService.h"
#include "board/IGameService.h"
#include "board/commands/PlayCommands.h"
#include "board/model/MoveRules.h"
#include "engine/core/Random.h"
#include "player/audio/IAudioService.h"
#include "player/localization/ILocalizationService.h"
#include "services/analytics/IAnalyticsService.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

void ReportPropUse(const ICanGetLocator& sender, PropName prop) {
  sender.GetService<IAnalyticsService>().OnPropUse(prop, sender.GetService<IGameService>().GameMode());
}

}  // namespace

std::optional<HintEvent> MakeHintEvent(const ICanGetLocator& sender, const Move& move) {
  const auto& boardData = sender.GetService<IBoardDataService>();
  const TileData tile = boardData.TryGetTile(move.from);
  const std::vector<TileData> partners = boardData.CheckMove(tile, move);
  // A move taken from a list older than the board may have lost its partners.
  if (partners.empty()) return std::nullopt;
  return HintEvent{.hintType = sender.SendCommand<CmdGetHintType>({move, partners}),
                   .move = move,
                   .tilesForMoving = move.IsTap() ? std::vector{tile}
                                                  : boardData.CollectNumbersInDirection(move.from, move.direction),
                   .tilesForPairing = partners};
}

bool CmdHint::Execute() {
  auto& boardData = GetService<IBoardDataService>();
  if (boardData.ValidMoves().empty()) return false;
  const std::optional<HintEvent> hint = MakeHintEvent(*this, boardData.ValidMoves().front());
  if (!hint) return false;

  SendEvent(*hint);
  // The flag is read before it is set, so repeated hints are reported once until something clears
  // it. The quest event goes out each time.
  if (!boardData.HintFlag()) ReportPropUse(*this, PropName::hint);
  boardData.SetHintFlag(true);
  SendEvent(UsePropQuestData{});
  return true;
}

bool CmdBabyHint::Execute(std::vector<HintType> allowed) {
  // Goes through the moves in list order and leaves the hint flag alone, so the next CmdHint is
  // still reported.
  for (const Move& move : GetService<IBoardDataService>().ValidMoves()) {
    const std::optional<HintEvent> hint = MakeHintEvent(*this, move);
    if (hint && std::ranges::find(allowed, hint->hintType) != allowed.end()) {
      SendEvent(*hint);
      return true;
    }
  }
  return false;
}

HintType CmdGetHintType::Execute(MoveWithPartners valid) {
  rules::Partners cells;
  for (const TileData& partner : valid.partners) {
    // The rules work on cells, so each partner is looked up again by its id.
    cells.Add(GetService<IBoardDataService>().GetPositionByUId(partner.uniqueId));
  }
  return rules::GetHintType(valid.move, cells);
}

std::string CmdGetHintDesc::Execute(HintWording wording) {
  static constexpr std::array Keys{"hint_tap_0", "hint_tap_1",  "hint_tap_2", "hint_tap_3",
                                   "hint_tap_4", "hint_drag_0", "hint_drag_1"};
  // Relies on the tap kinds coming before DragHorizontal in the enum.
  const std::string& color = wording.type < HintType::DragHorizontal ? wording.tapColor : wording.dragColor;
  // The enum's value is the index into Keys, so both must keep the same order; a value past the
  // seventh key makes at() throw.
  return GetService<ILocalizationService>().Get(Keys.at(static_cast<std::size_t>(wording.type)), color, "</color>");
}

void CmdShuffle::Execute() {
  auto& boardData = GetService<IBoardDataService>();
  // Emptied here already, so that the undo status is updated from an empty stack, before
  // ShuffleBoard clears it again.
  boardData.SetUndoStack({});
  SendCommand<CmdUpdateUndoStatus>();
  boardData.ShuffleBoard();
  SendEvent(ShuffleEvent{});
  ReportPropUse(*this, PropName::shuffle);
  GetService<IGameService>().SetGameStatus(GameStatus::Playing);
  SendEvent(UsePropQuestData{});
}

void CmdUndo::Execute() {
  auto& boardData = GetService<IBoardDataService>();
  if (!boardData.CanUndo()) return;

  auto [updatedTiles, recoveredTiles] = boardData.Undo();
  GetService<IAudioService>().PlaySfx(AudioKey::tile_undo);
  // The score is taken back before the event, so a receiver that reads it gets the reduced one.
  GetService<IGameScoreService>().OnUndo();
  SendEvent(UndoTilesEvent{std::move(updatedTiles), std::move(recoveredTiles), UndoType::Default});
  SendCommand<CmdUpdateUndoStatus>();
}

Task<> CmdAutoPlay::Execute(AutoPlayOptions options) {
  // Held by the coroutine's frame, so the input stays locked across the awaits until the loop has
  // ended.
  const auto lock = GetService<IUIService>().GetLockInputScope();
  const auto& boardData = GetService<IBoardDataService>();
  const auto& game = GetService<IGameService>();
  // Checked again before each move, since a move can end the game or use up the list, and the
  // board may be gone after an awaited frame.
  while (!options.token.IsCancellationRequested() && boardData.Board() && !boardData.ValidMoves().empty() &&
         game.GameStatus() == GameStatus::Playing) {
    PlayRandomMove(options.onlyData);
    // Without isAsync the loop never yields, and all moves are made in one go.
    if (options.isAsync) co_await NextFrame();
  }
}

void CmdAutoPlay::PlayRandomMove(bool onlyData) {
  auto& boardData = GetService<IBoardDataService>();
  // A copy, because the recount after the move replaces the list it was picked from.
  const Move move = Random::Shared().Pick(boardData.ValidMoves());
  const TileData tile = boardData.TryGetTile(move.from);
  const std::vector<TileData> partners = boardData.CheckMove(tile, move);
  // While a choice of partners is open, the list is that of the board before the move.
  if (partners.empty()) return boardData.UpdateValidMoves();

  if (onlyData) return boardData.PlayPair(move);
  // Braces evaluate from left to right, and tile and partner were read beforehand, so ApplyMove
  // may change the board here. CmdTilesPaired receives the run that slid.
  SendCommand<CmdTilesPaired>({tile, partners.front(), boardData.ApplyMove(move), move});
}

}  // namespace radever
