#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "framework/locator/Command.h"

// From a row of the tables to a board on the screen.
namespace radever {

struct GameSave;

/// Reads a JSON array of [x, y]. No cells stand for the full board, which is also what unreadable text gives.
class CmdGetPosList : public AbstractCommand<std::string, std::vector<Vec2i>> {
 public:
  std::vector<Vec2i> Execute(std::string text) override;
};

struct DealOptions {
  int column = 0;
  int row = 0;
  std::vector<Vec2i> cells;  ///< None for the full board.
  int seed = 0;              ///< 0 for a different board each time.
};

/// Deals a board into the model. Throws, with nothing changed, for a size that `BoardGrid::CheckSize` refuses.
class CmdGenerateBoardData : public AbstractCommandOnlyArgs<DealOptions> {
 public:
  void Execute(DealOptions deal) override;
};

struct BuildOptions {
  bool animated = false;
  float animDelay = 0;
  std::shared_ptr<const GameSave> save;  ///< The game being resumed.
  bool keepScore = false;
};

/// Shows the board in the model, after making sure that it opens with a move.
class CmdBuildBoard : public AbstractCommandOnlyArgs<BuildOptions> {
 public:
  using Args = BuildOptions;

  void Execute(Args args) override;
};

struct SeedSweep {
  int column = 0;
  int row = 0;
  std::vector<Vec2i> cells;
  int seed = 0;         ///< The first to try.
  int maxAttempts = 1;  ///< Games for each seed.
  CancellationToken token;
};

/// A designer's tool: tells for seed after seed how often random play clears its board. When the token fires, the
/// report goes to the log and the clipboard.
class CmdGenerateLevels : public AbstractCommand<SeedSweep, Task<>> {
 public:
  Task<> Execute(SeedSweep sweep) override;

 private:
  /// Answers how many pairs the new board offers.
  int Redeal(DealOptions deal);
};

}  // namespace radever
