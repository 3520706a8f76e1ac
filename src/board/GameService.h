#pragma once

#include "board/IGameService.h"

namespace radever {

/// Holds the game's state, and at its start puts the board view into the scene for the whole run.
class GameService : public AbstractService, public IGameService {
 public:
  void Start() override;

  radever::GameStatus GameStatus() const override { return status; }
  void SetGameStatus(radever::GameStatus value) override { status = value; }
  radever::GameMode GameMode() const override { return mode; }
  void SetGameMode(radever::GameMode value) override { mode = value; }
  int Difficulty() const override { return difficulty; }
  void SetDifficulty(int value) override { difficulty = value; }
  std::optional<std::set<int>>& ReviewedLevels() override { return reviewedLevels; }

 private:
  radever::GameStatus status = radever::GameStatus::Playing;
  radever::GameMode mode = radever::GameMode::Normal;
  int difficulty = 0;
  std::optional<std::set<int>> reviewedLevels;
};

}  // namespace radever
