#pragma once

#include <optional>
#include <set>

#include "board/model/GameMode.h"
#include "framework/locator/IService.h"

namespace radever {

/// The state of the running game; on the menu, that of the last one.
class IGameService : public virtual IService {
 public:
  virtual radever::GameStatus GameStatus() const = 0;
  virtual void SetGameStatus(radever::GameStatus status) = 0;
  virtual radever::GameMode GameMode() const = 0;
  virtual void SetGameMode(radever::GameMode mode) = 0;
  virtual int Difficulty() const = 0;
  virtual void SetDifficulty(int difficulty) = 0;
  /// The counts of finished levels at which a review was asked for; none until the review prompt has loaded them.
  virtual std::optional<std::set<int>>& ReviewedLevels() = 0;
};

}  // namespace radever
