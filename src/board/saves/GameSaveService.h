/*
 * Declares the save service around typed slots, each joining a preference key to the record last
 * loaded or stored under it. The queries read the slots, while SaveGame and ClearSave replace
 * their contents through Store.
 */
#pragma once

#include <string_view>

#include "board/saves/IGameSaveService.h"

namespace radever {

class IBoardDataService;
class IGameService;
class INormalLevelService;
class IPrefService;

/// Holds the four saved games and keeps the preference store in step with them. It saves whenever the game is left.
class GameSaveService : public AbstractService, public IGameSaveService {
 public:
  // These keys name the entries in the preferences; after changing one, a save written under the
  // old name is no longer found.
  static constexpr std::string_view NormalSaveKey = "NormalGameSave";
  static constexpr std::string_view HardSaveKey = "HardGameSave";
  static constexpr std::string_view DailyChallengeSaveKey = "DailyChallengeGameSave";
  static constexpr std::string_view TreasureTourSaveKey = "TreasureTourGameSave";

  void Start() override;
  void DeInit() override;

  std::shared_ptr<const NormalGameSave> HasNormalSave() const override;
  std::shared_ptr<const HardGameSave> HasHardSave() const override;
  std::shared_ptr<const DailyChallengeGameSave> HasDailyChallengeSave() const override { return daily.record; }
  std::shared_ptr<const TreasureTourGameSave> HasTreasureTourSave() const override { return tour.record; }

  void SaveGame() override;
  void ClearSave() override;
  void ClearSave(GameMode mode) override;

 private:
  // A null `record` means that there is nothing to resume. Store replaces the pointer and not the
  // object, so a caller that still holds an earlier record keeps it.
  template <class Save>
  struct Slot {
    // Only a view, so the text must outlive the slot; the literals above do.
    std::string_view key;
    std::shared_ptr<const Save> record;
  };

  template <class Save>
  void Load(Slot<Save>& slot);
  // Leaving out `record` clears the slot.
  template <class Save>
  void Store(Slot<Save>& slot, std::shared_ptr<Save> record = nullptr);
  template <class Save>
  std::shared_ptr<Save> Capture() const;

  void Fill(NormalGameSave& save) const;
  void Fill(HardGameSave& save) const;
  void Fill(LevelGameSave& save, int level) const;
  void Fill(DailyChallengeGameSave& save) const;
  void Fill(TreasureTourGameSave& save) const;

  Slot<NormalGameSave> normal{NormalSaveKey};
  Slot<HardGameSave> hard{HardSaveKey};
  Slot<DailyChallengeGameSave> daily{DailyChallengeSaveKey};
  Slot<TreasureTourGameSave> tour{TreasureTourSaveKey};

  ServiceRef<IPrefService> prefs{this};
  ServiceRef<IBoardDataService> boardData{this};
  ServiceRef<IGameService> game{this};
  ServiceRef<INormalLevelService> levels{this};
};

}  // namespace radever
