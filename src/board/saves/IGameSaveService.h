#pragma once

#include <memory>

#include "board/saves/GameSave.h"
#include "framework/locator/IService.h"

namespace radever {

/// Keeps one game in progress for each mode; the tour's two modes share one.
/// Each query answers the record to give to `CmdStartSave`, or null.
class IGameSaveService : public virtual IService {
 public:
  /// Only a game of the level that the player is on.
  virtual std::shared_ptr<const NormalGameSave> HasNormalSave() const = 0;
  virtual std::shared_ptr<const HardGameSave> HasHardSave() const = 0;
  /// Of whatever date.
  virtual std::shared_ptr<const DailyChallengeGameSave> HasDailyChallengeSave() const = 0;
  virtual std::shared_ptr<const TreasureTourGameSave> HasTreasureTourSave() const = 0;

  /// Saves the running game. Does nothing when none is being played, nor in the tutorial.
  virtual void SaveGame() = 0;
  /// Forgets the game of the current mode.
  virtual void ClearSave() = 0;
  virtual void ClearSave(GameMode mode) = 0;
};

}  // namespace radever
