#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/GameMode.h"

namespace radever {

class Json;

/// A display language's name in that language.
struct CountryInfo {
  std::string name;
  std::string localName;

  const std::string& Key() const { return name; }
};

/// One board: how it is dealt and how hard it counts.
struct LevelConfig {
  int id = 0;
  int column = 0;
  int row = 0;
  int seed = 0;  ///< 0 deals a different board each time.
  int difficulty = 0;
  std::string posConfig;  ///< The cells that get a tile, as the text of a JSON array of [x, y]; empty for all.

  int Key() const { return id; }
  std::string ToString() const;
};

/// Which board a level number or a day of the year plays.
struct LevelMode {
  int id = 0;
  int levelId = 0;

  int Key() const { return id; }
};
using LevelNormalMode = LevelMode;
using LevelHardMode = LevelMode;
using LevelDailyMode = LevelMode;

/// A level of the weekly tour. Its id is also that of its first board.
struct TreasureTourLevel {
  int id = 0;
  GameMode gameMode = GameMode::Collect;
  std::vector<int> goal;     ///< The target score, or a target count for each face to collect.
  std::vector<int> moreIds;  ///< The boards that may follow when one is cleared before the goal is met.

  int Key() const { return id; }
};

/// The rows of one table, in file order and by key. It never changes once it is made.
template <typename Row, typename Key = int>
class Table {
 public:
  /// Throws when two rows share a key.
  Table(std::string_view tableName, std::vector<Row> rows) : name(tableName), dataList(std::move(rows)) {
    for (const Row& row : dataList) {
      if (!dataMap.emplace(row.Key(), &row).second) {
        throw std::invalid_argument(fmt::format("Two rows have the key {}.", row.Key()));
      }
    }
  }

  // The map points into the list.
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::vector<Row>& DataList() const { return dataList; }
  const std::map<Key, const Row*>& DataMap() const { return dataMap; }
  int Count() const { return static_cast<int>(dataList.size()); }

  /// Null for a key without a row.
  const Row* GetOrDefault(const Key& key) const {
    const auto found = dataMap.find(key);
    return found != dataMap.end() ? found->second : nullptr;
  }

  /// Throws `std::out_of_range` for a key without a row.
  const Row& Get(const Key& key) const {
    if (const Row* row = GetOrDefault(key)) return *row;
    throw std::out_of_range(fmt::format("The table {} has no row with the key {}.", name, key));
  }
  const Row& operator[](const Key& key) const { return Get(key); }

 private:
  std::string name;
  std::vector<Row> dataList;
  std::map<Key, const Row*> dataMap;
};

/// The game's design data: six tables, read once.
class Tables {
 public:
  /// Gives the JSON array of the named table.
  using Loader = std::function<Json(std::string_view name)>;

  /// Throws, naming the table, when one is not an array of complete rows with keys of their own.
  explicit Tables(const Loader& load);

  const Table<CountryInfo, std::string>& CountryInfoTable() const { return countries; }
  const Table<TreasureTourLevel>& TreasureTourLevelTable() const { return tourLevels; }
  const Table<LevelConfig>& LevelConfigTable() const { return boards; }
  const Table<LevelNormalMode>& LevelNormalModeTable() const { return normalLevels; }
  const Table<LevelHardMode>& LevelHardModeTable() const { return hardLevels; }
  const Table<LevelDailyMode>& LevelDailyModeTable() const { return dailyLevels; }

  /// Levels and days count from 1 and never run out: each table repeats, the Normal one without its easy opening.
  const LevelConfig& NormalBoard(int level) const;
  const LevelConfig& HardBoard(int level) const;
  const LevelConfig& DailyBoard(int dayOfYear) const;

 private:
  const LevelConfig& BoardOf(const Table<LevelMode>& levels, int number, int firstRepeated) const;

  Table<CountryInfo, std::string> countries;
  Table<TreasureTourLevel> tourLevels;
  Table<LevelConfig> boards;
  Table<LevelNormalMode> normalLevels;
  Table<LevelHardMode> hardLevels;
  Table<LevelDailyMode> dailyLevels;
};

}  // namespace radever
