/*
 * Sets up a game from a level table, a save or the tutorial's stored board. The starts share one
 * order: set mode and status, clear the old board, fill the new one, adjust its tiles or goals,
 * send `CmdBuildBoard`, and announce the start last. Dealt levels go through `DealLevel`, while
 * saves and the tutorial go through `CmdLoadSave`. The board service holds the tiles between these
 * steps, so goals and special tiles can only be worked out after the deal.
 */
#include "board/commands/StartCommands.h"

#include <algorithm>
#include <stdexcept>

#include "board/BoardEvents.h"
#include "board/IBoardDataService.h"
#include "board/IGameService.h"
#include "board/commands/DealCommands.h"
#include "board/commands/PlayCommands.h"
#include "board/levels/INormalLevelService.h"
#include "board/levels/ITablesService.h"
#include "engine/Engine.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Random.h"
#include "events/collect/CollectBoardCommands.h"
#include "events/daily/IDailyChallengeService.h"
#include "events/tour/ITreasureTourGamePlayService.h"
#include "events/tour/TourBoardCommands.h"
#include "framework/assets/IAssetService.h"
#include "framework/json/JsonSerializer.h"
#include "player/quests/QuestKinds.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/counter/IForEventService.h"

namespace radever {
namespace {

// Stored in the format of a normal-mode save, so the tutorial can go through `CmdLoadSave` like a
// resumed game.
constexpr std::string_view TutorialBoard = "Assets/Radever/TextAssets/Saves/save_0.json";
constexpr int CollectItemsPerBoard = 4;

using GoalMap = OrderedMap<int, GoalProgress>;

void EnterMode(const ICanGetLocator& sender, GameMode mode) {
  auto& game = sender.GetService<IGameService>();
  game.SetGameStatus(GameStatus::Playing);
  game.SetGameMode(mode);
}

void DealLevel(const ICanGetLocator& sender, const LevelConfig& config) {
  // The size check and the cell list come before `CmdClearBoard`, so if either throws, the
  // previous board is still in place.
  BoardGrid::CheckSize(config.column, config.row);
  sender.GetService<IGameService>().SetDifficulty(config.difficulty);
  std::vector<Vec2i> cells = sender.SendCommand<CmdGetPosList>(config.posConfig);
  sender.SendCommand<CmdClearBoard>();
  sender.SendCommand<CmdGenerateBoardData>({config.column, config.row, std::move(cells), config.seed});
}

/// Quests and live events are played on the numbered levels.
void AddSpecialTiles(const ICanGetLocator& sender) {
  sender.SendCommand<CmdMakeSureHasTargetRadever>();
  sender.SendCommand<CmdTryAddTreasureTourPreviewTiles>();
  sender.SendCommand<CmdTryAddCollectChallengeTiles>(CollectItemsPerBoard);
}

void AnnounceStart(const ICanGetLocator& sender, bool isSave = false) {
  const auto& game = sender.GetService<IGameService>();
  sender.SendEvent(GameStartEvent{game.GameMode(), game.Difficulty(), isSave});
  // The last board is gone and the new one is dealt: a pause here is hidden by the board's arrival.
  CurrentDevice().ReturnFreeMemory();
}

void DealTourBoard(const ICanGetLocator& sender, int levelId, GameMode mode) {
  // Looked up before the mode changes, so a failing lookup leaves mode and status as they were.
  const LevelConfig config = sender.GetService<ITablesService>().GetTreasureTourLevelConfig(levelId, mode);
  EnterMode(sender, mode);
  DealLevel(sender, config);
}

/// Gives each target to one of the most numerous faces, ties broken at random.
GoalMap ChooseCollectGoals(std::vector<FaceTiles> faces, std::span<const int> targets) {
  // `max_element` returns the first of equal maxima, so shuffling beforehand is what breaks ties
  // at random. With faces of 8, 8 and 6 tiles and two targets, the first target takes either face
  // of 8 and the second takes the other. `faces` is a copy, so neither the shuffle nor the erasing
  // touches the board.
  Random::Shared().Shuffle(faces);
  GoalMap goals;
  for (const int target : targets) {
    const auto most = std::ranges::max_element(faces, {}, [](const FaceTiles& face) { return face.uniqueIds.size(); });
    if (most == faces.end()) throw std::invalid_argument("A collect level has more goals than its board has faces.");
    goals[most->typeId] = {0, target};
    // A chosen face is dropped so that no two targets share it; the map would keep only the later
    // one.
    faces.erase(most);
  }
  return goals;
}

/// Turns a face of the new board into each goal face that is short of tiles. Faces that serve a goal as they are get
/// set aside first, or one goal could take the tiles of another.
void BringOpenGoalsOntoBoard(IBoardDataService& boardData, const GoalMap& goals) {
  std::vector<FaceTiles> candidates = boardData.GetBoardTypeUIdMap();
  std::vector<int> shortFaces;
  for (const auto& [goalFace, progress] : goals) {
    // `first` is what has been collected and `second` the target. A goal already met needs no
    // tiles from this board.
    if (progress.first >= progress.second) continue;
    const auto dealt = std::ranges::find(candidates, goalFace, &FaceTiles::typeId);
    // With 2 of 6 collected, 4 tiles of that face on the board are just enough and the face is
    // kept as it is; with 3 it counts as short.
    if (dealt != candidates.end() && progress.first + std::ssize(dealt->uniqueIds) >= progress.second) {
      candidates.erase(dealt);
    } else {
      shortFaces.push_back(goalFace);
    }
  }

  // Makes it random which of the remaining faces give way. Each short goal then takes the next
  // one, until either list runs out.
  Random::Shared().Shuffle(candidates);
  for (std::size_t i = 0; i < std::min(shortFaces.size(), candidates.size()); ++i) {
    boardData.RefaceTiles(candidates[i].uniqueIds, shortFaces[i]);
  }
}

void RequirePlayable(const SavedGame& save) {
  // Covers a null save as well as an unplayable one. Callers run this before touching mode or
  // board, which is what lets a failed resume leave the game unchanged.
  if (!save || !save->IsPlayable()) throw std::invalid_argument("The saved game is damaged and cannot be resumed.");
}

}  // namespace

void CmdStartNormalLevel::Execute(LevelStart start) {
  EnterMode(*this, GameMode::Normal);
  GetService<INormalLevelService>().CurrentLevel().SetValue(start.level);
  DealLevel(*this, GetService<ITablesService>().GetNormalLevelConfig(start.level));
  // Works on the tiles just dealt, and must come before the build so that the board is shown with
  // the special tiles in it.
  AddSpecialTiles(*this);
  SendCommand<CmdBuildBoard>({.animated = true, .animDelay = start.delay});
  GetService<IAnalyticsService>().OnNormalLevelStart(start.level);
  AnnounceStart(*this);
}

void CmdStartHardLevel::Execute(LevelStart start) {
  EnterMode(*this, GameMode::Hard);
  GetService<INormalLevelService>().CurrentHardLevel().SetValue(start.level);
  DealLevel(*this, GetService<ITablesService>().GetHardLevelConfig(start.level));
  AddSpecialTiles(*this);
  SendCommand<CmdBuildBoard>({.animated = true, .animDelay = start.delay});
  GetService<IAnalyticsService>().OnHardLevelStart(start.level);
  AnnounceStart(*this);
}

void CmdStartDailyChallenge::Execute(DailyStart start) {
  EnterMode(*this, GameMode::Daily);
  GetService<IDailyChallengeService>().CurrentDate().SetValue(start.date);
  // Unlike the normal and hard starts, this one adds no special tiles after the deal.
  DealLevel(*this, GetService<ITablesService>().GetDailyLevelConfig(start.date));
  SendCommand<CmdBuildBoard>({.animated = true, .animDelay = start.delay});
  GetService<IAnalyticsService>().OnDailyLevelStart(start.date);
  AnnounceStart(*this);
}

void CmdStartTreasureTour::Execute(Args start) {
  auto& tour = GetService<ITreasureTourGamePlayService>();
  const TreasureTourLevelData data = tour.GetLevelData(start.level);
  DealTourBoard(*this, data.levelId, data.gameMode);
  if (data.gameMode == GameMode::Score) {
    // A score level uses only the first entry of the goal list; `at` throws if the list is empty.
    tour.ScoreGoal().SetValue({0, data.goal.at(0)});
  } else {
    // The goals are picked from the faces actually dealt, so this cannot move above
    // `DealTourBoard`. The pick is random and could not be worked out again later, hence the save
    // that follows.
    tour.CollectGoalMap() = ChooseCollectGoals(GetService<IBoardDataService>().GetBoardTypeUIdMap(), data.goal);
    tour.SaveGoalMap();
  }
  SendCommand<CmdBuildBoard>({.animated = true, .animDelay = start.delay});
  GetService<IAnalyticsService>().OnSpecialLevelStart(start.level);
  AnnounceStart(*this);
}

void CmdKeepPlayingTreasureTour::Execute(Args args) {
  auto& tour = GetService<ITreasureTourGamePlayService>();
  const TreasureTourLevelData data = tour.GetLevelData(args.level);
  // A level with further boards continues on a random one of them; otherwise its own board is
  // dealt again.
  const int levelId = data.moreLevelIds.empty() ? data.levelId : Random::Shared().Pick(data.moreLevelIds);
  DealTourBoard(*this, levelId, data.gameMode);
  if (data.gameMode == GameMode::Collect) {
    // Here the goals are fixed and the board is fitted to them, the reverse of a first start.
    // Choosing goals anew would throw away the progress already made.
    BringOpenGoalsOntoBoard(GetService<IBoardDataService>(), tour.CollectGoalMap());
  }
  SendCommand<CmdBuildBoard>({.animated = true, .keepScore = true});
  AnnounceStart(*this);
}

void CmdStartSave::Execute(SavedGame save) {
  RequirePlayable(save);
  EnterMode(*this, save->Mode());
  // The difficulty comes from the record, since no level table is read on this path.
  GetService<IGameService>().SetDifficulty(save->difficulty);
  SendCommand<CmdClearBoard>();
  SendCommand<CmdLoadSave>(save);
  // Both handlers follow the load, when the saved tiles are in the model, and precede the build
  // that shows them. They receive a bare pointer; `save` keeps the record alive meanwhile.
  SendCommand<CmdHandleCollectChallengeTilesFromSave>(save.get());
  SendCommand<CmdHandleTreasureTourPreviewTilesFromSave>(save.get());
  SendCommand<CmdBuildBoard>({.save = save});
  AnnounceStart(*this, /*isSave=*/true);
}

void CmdLoadSave::Execute(SavedGame save) {
  auto& boardData = GetService<IBoardDataService>();
  Position position = save->ToPosition();
  boardData.SetBoard(std::move(position.board));
  boardData.SetUndoStack(std::move(position.undoStack));
  if (const auto* level = dynamic_cast<const LevelGameSave*>(save.get())) boardData.SetHalfGame(level->halfGame);
  // Must follow `SetBoard`: the count of moves has to belong to this board, because
  // `CmdCheckGameStatus` takes zero for a loss.
  boardData.UpdateValidMoves();

  auto& counter = GetService<IForEventService>();
  // A save without these counts sets both to zero, so the counter does not run on from the
  // previous game.
  const auto* counted = dynamic_cast<const ISaveForEvent*>(save.get());
  counter.SetStep(counted ? counted->Step() : 0);
  counter.SetTime(counted ? counted->Time() : 0);
}

void CmdStartFirstRun::Execute() {
  const SavedGame tutorial =
      FromJsonText<std::shared_ptr<NormalGameSave>>(GetService<IAssetService>().Load<TextAsset>(TutorialBoard).text);
  // Checked before the mode changes or the board is cleared, as in `CmdStartSave`.
  RequirePlayable(tutorial);
  EnterMode(*this, GameMode::FirstRun);
  SendCommand<CmdClearBoard>();
  SendCommand<CmdLoadSave>(tutorial);
  SendCommand<CmdBuildBoard>({.save = tutorial});
  // Sent directly instead of through `AnnounceStart`, so difficulty and the save flag keep the
  // event's defaults although the board came from a record.
  SendEvent(GameStartEvent{.mode = GameMode::FirstRun});
}

}  // namespace radever
