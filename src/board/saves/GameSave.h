#pragma once

#include <memory>
#include <vector>

#include "board/model/GameMode.h"
#include "board/model/Position.h"
#include "board/saves/ScoreData.h"
#include "framework/time/DateTime.h"

namespace radever {

class IHaveScore {
 public:
  virtual ~IHaveScore() = default;

  virtual const radever::ScoreData& ScoreData() const = 0;
};

/// A saved game that carries the play time and the step count that analytics report.
class ISaveForEvent {
 public:
  virtual ~ISaveForEvent() = default;

  virtual float Time() const = 0;
  virtual int Step() const = 0;
};

/// A saved game in which Collect Challenge items can be gathered.
class IHaveCollectChallengeTiles {
 public:
  virtual ~IHaveCollectChallengeTiles() = default;

  virtual int CollectChallengeCount() const = 0;
};

/// A game in progress, as it is stored.
struct GameSave : IHaveScore {
  BoardGrid board;
  int difficulty = 0;
  std::vector<AntiMove> antiMoves;  ///< The top of the undo stack first.
  radever::ScoreData scoreData;

  virtual GameMode Mode() const = 0;
  const radever::ScoreData& ScoreData() const override { return scoreData; }

  void UpdateSave(Position position, int gameDifficulty, radever::ScoreData score);
  Position ToPosition() const;
  /// Whether a record that could be parsed is also a game.
  virtual bool IsPlayable() const { return ToPosition().IsPlayable(); }

  void JsonFields(auto& json) {
    BoardFields(json);
    json("ScoreData", scoreData);
  }

 protected:
  void BoardFields(auto& json) { json("board", board)("difficulty", difficulty)("antiMoves", antiMoves); }
};

/// A record never changes once it is handed out, so it outlives any save or clear that its holder causes.
using SavedGame = std::shared_ptr<const GameSave>;

/// A game of a numbered level.
struct LevelGameSave : GameSave, ISaveForEvent, IHaveCollectChallengeTiles {
  int level = 0;
  bool halfGame = false;
  float time = 0;
  int step = 0;
  int collectChallengeCount = 0;

  float Time() const override { return time; }
  int Step() const override { return step; }
  int CollectChallengeCount() const override { return collectChallengeCount; }

  void JsonFields(auto& json) {
    BoardFields(json);
    json("level", level)("halfGame", halfGame)("ScoreData", scoreData)("Time", time)("Step", step);
    json("CollectChallengeCount", collectChallengeCount);
  }
};

struct NormalGameSave : LevelGameSave {
  GameMode Mode() const override { return GameMode::Normal; }
};

struct HardGameSave : LevelGameSave {
  GameMode Mode() const override { return GameMode::Hard; }
};

struct DailyChallengeGameSave : GameSave {
  DateTime dailyDate;

  GameMode Mode() const override { return GameMode::Daily; }

  void JsonFields(auto& json) {
    GameSave::JsonFields(json);
    json("dailyDate", dailyDate);
  }
};

struct TreasureTourGameSave : GameSave {
  GameMode gameMode{};

  GameMode Mode() const override { return gameMode; }
  bool IsPlayable() const override { return IsTourMode(gameMode) && GameSave::IsPlayable(); }

  void JsonFields(auto& json) {
    GameSave::JsonFields(json);
    json("gameMode", gameMode);
  }
};

}  // namespace radever
