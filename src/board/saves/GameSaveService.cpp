/*
 * Holds one record per kind of saved game in memory and writes each change through to the
 * preferences. Start reads the records back and registers SaveGame for automatic saving; DeInit
 * ends that registration. A save runs from SaveGame, which picks the slot by game mode, through
 * Capture, which builds the record, to Store, which writes it. Clearing ends in the same Store
 * with a null record, so a slot and its preference entry change together.
 */
#include "board/saves/GameSaveService.h"

#include "board/IBoardDataService.h"
#include "board/IGameScoreService.h"
#include "board/IGameService.h"
#include "board/levels/INormalLevelService.h"
#include "events/collect/ICollectChallengeService.h"
#include "events/daily/IDailyChallengeService.h"
#include "framework/prefs/IAutoSaveService.h"
#include "framework/prefs/IPrefService.h"
#include "platform/Log.h"
#include "services/counter/IForEventService.h"

namespace radever {

// A record that is absent or not playable leaves the slot as it was, which at Start means null, so
// the queries answer as if nothing had been saved.
template <class Save>
void GameSaveService::Load(Slot<Save>& slot) {
  const auto record = prefs->GetObject<std::shared_ptr<Save>>(slot.key);
  if (!record) return;
  if (!record->IsPlayable()) return Log::Warning("Failed to parse {}", slot.key);
  slot.record = record;
}

template <class Save>
void GameSaveService::Store(Slot<Save>& slot, std::shared_ptr<Save> record) {
  // The preferences come first because the next line moves `record` away; in the other order they
  // would be handed a null pointer.
  prefs->SetObject(slot.key, record);
  slot.record = std::move(record);
}

template <class Save>
std::shared_ptr<Save> GameSaveService::Capture() const {
  Position position{*boardData->Board(), boardData->UndoStack()};
  // An open choice of partners is not resumed, and its move must not stay as a step that scored nothing.
  if (position.AwaitsPartner()) position.Undo();

  const auto save = std::make_shared<Save>();
  // UpdateSave takes what all kinds share. Fill is then chosen by the type `Save`, so a new kind
  // of save needs its own overload.
  save->UpdateSave(std::move(position), game->Difficulty(), GetService<IGameScoreService>().GetScoreData());
  Fill(*save);
  return save;
}

void GameSaveService::Start() {
  Load(normal);
  Load(hard);
  Load(daily);
  Load(tour);
  GetService<IAutoSaveService>().RegisterAutoSave(this, &GameSaveService::SaveGame);
}

void GameSaveService::DeInit() { GetService<IAutoSaveService>().UnregisterAutoSave(this, &GameSaveService::SaveGame); }

// The level is compared at each query and not at load, so a record drops out as soon as the
// player's level changes: a save of level 12 gives null while the current level is 13.
std::shared_ptr<const NormalGameSave> GameSaveService::HasNormalSave() const {
  return normal.record && normal.record->level == levels->CurrentLevel().Value() ? normal.record : nullptr;
}

std::shared_ptr<const HardGameSave> GameSaveService::HasHardSave() const {
  return hard.record && hard.record->level == levels->CurrentHardLevel().Value() ? hard.record : nullptr;
}

void GameSaveService::SaveGame() {
  // Returning here leaves an earlier record in its slot; it does not clear it.
  if (game->GameStatus() != GameStatus::Playing || boardData->BoardEmpty()) return;
  switch (game->GameMode()) {
    case GameMode::Normal: return Store(normal, Capture<NormalGameSave>());
    case GameMode::Hard: return Store(hard, Capture<HardGameSave>());
    case GameMode::Daily: return Store(daily, Capture<DailyChallengeGameSave>());
    case GameMode::Collect:
    case GameMode::Score: return Store(tour, Capture<TreasureTourGameSave>());
    case GameMode::FirstRun: return;
  }
}

void GameSaveService::ClearSave() { ClearSave(game->GameMode()); }

void GameSaveService::ClearSave(GameMode mode) {
  switch (mode) {
    case GameMode::Normal: return Store(normal);
    case GameMode::Hard: return Store(hard);
    case GameMode::Daily: return Store(daily);
    case GameMode::Collect:
    case GameMode::Score: return Store(tour);
    case GameMode::FirstRun: return;
  }
}

void GameSaveService::Fill(NormalGameSave& save) const { Fill(save, levels->CurrentLevel().Value()); }

void GameSaveService::Fill(HardGameSave& save) const { Fill(save, levels->CurrentHardLevel().Value()); }

// Serves both level modes. The number stored in `level` is the one that HasNormalSave and
// HasHardSave compare later.
void GameSaveService::Fill(LevelGameSave& save, int level) const {
  const auto& counter = GetService<IForEventService>();
  save.level = level;
  save.halfGame = boardData->HalfGame();
  save.time = counter.Time();
  save.step = counter.Step();
  save.collectChallengeCount = GetService<ICollectChallengeService>().InGameCollectChallengeItemCount();
}

void GameSaveService::Fill(DailyChallengeGameSave& save) const {
  save.dailyDate = GetService<IDailyChallengeService>().CurrentDate().Value();
}

// Collect and Score are stored in the same slot, so the record has to say which of them it belongs
// to.
void GameSaveService::Fill(TreasureTourGameSave& save) const { save.gameMode = game->GameMode(); }

}  // namespace radever
