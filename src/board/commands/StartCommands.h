#pragma once

#include "board/saves/GameSave.h"
#include "framework/locator/Command.h"
#include "framework/time/DateTime.h"

// Every way into a game. Each start ends with a board that has a move, and with `GameStartEvent`.
namespace radever {

struct LevelStart {
  int level = 1;
  float delay = 0;  ///< Seconds before the tiles fly in.
};

/// Makes the level the current one and deals it.
class CmdStartNormalLevel : public AbstractCommandOnlyArgs<LevelStart> {
 public:
  void Execute(LevelStart start) override;
};

class CmdStartHardLevel : public AbstractCommandOnlyArgs<LevelStart> {
 public:
  void Execute(LevelStart start) override;
};

struct DailyStart {
  DateTime date;
  float delay = 0;
};

class CmdStartDailyChallenge : public AbstractCommandOnlyArgs<DailyStart> {
 public:
  void Execute(DailyStart start) override;
};

/// Deals a level of the weekly tour and sets its goal.
class CmdStartTreasureTour : public AbstractCommandOnlyArgs<LevelStart> {
 public:
  using Args = LevelStart;

  void Execute(Args start) override;
};

struct TourLevel {
  int level = 1;
};

/// Deals another board for a tour level whose goal is still open; score, combo and progress go on.
class CmdKeepPlayingTreasureTour : public AbstractCommandOnlyArgs<TourLevel> {
 public:
  using Args = TourLevel;

  void Execute(Args args) override;
};

/// Resumes a saved game. Throws, with nothing changed, for a record that is not a game.
class CmdStartSave : public AbstractCommandOnlyArgs<SavedGame> {
 public:
  void Execute(SavedGame save) override;
};

/// Puts a saved game into the model and the step counter without showing it.
class CmdLoadSave : public AbstractCommandOnlyArgs<SavedGame> {
 public:
  void Execute(SavedGame save) override;
};

/// Sets up the tutorial's board.
class CmdStartFirstRun : public AbstractCommand<> {
 public:
  void Execute() override;
};

/// Goes to the game screen behind the loading transition, and there resumes the current level or starts it.
class CmdMainNormalPlay : public AbstractCommand<> {
 public:
  void Execute() override;
};

class CmdMainHardPlay : public AbstractCommand<> {
 public:
  void Execute() override;
};

class CmdMainTreasureTourPlay : public AbstractCommand<> {
 public:
  void Execute() override;
};

}  // namespace radever
