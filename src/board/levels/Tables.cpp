/*
 * Reads the design tables from JSON into typed rows and finds the board for a level or a day. The
 * constructor runs each table through ReadTable with the row reader that fits it. A look-up takes
 * two steps: the mode's table turns the number into a board id, and the board table turns that id
 * into the board. Numbers past the end of a mode's table wrap round.
 */
#include "board/levels/Tables.h"

#include "framework/json/JsonSerializer.h"

namespace radever {
namespace {

// Normal levels 1 to 29 are played once; the repetition starts again from here.
constexpr int FirstRepeatedNormalLevel = 30;

/// Unlike a stored record, a row has no defaults: a missing number is a fault in the table.
template <typename T = int>
T Required(const Json& row, std::string_view name) {
  const Json* member = row.Find(name);
  if (!member || member->IsNull()) throw JsonError(fmt::format("A row lacks its \"{}\".", name));
  return FromJson<T>(*member);
}

std::string TextOrEmpty(const Json& row, std::string_view name) {
  const Json* member = row.Find(name);
  // Only a missing member counts as empty text; one of the wrong type still goes through the
  // conversion.
  return member ? FromJson<std::string>(*member) : "";
}

CountryInfo ReadCountry(const Json& row) {
  return {.name = Required<std::string>(row, "name"), .localName = TextOrEmpty(row, "local_name")};
}

TreasureTourLevel ReadTourLevel(const Json& row) {
  return {.id = Required(row, "id"),
          .gameMode = Required<GameMode>(row, "game_mode"),
          .goal = Required<std::vector<int>>(row, "goal"),
          .moreIds = Required<std::vector<int>>(row, "more_ids")};
}

LevelConfig ReadBoard(const Json& row) {
  return {.id = Required(row, "id"),
          .column = Required(row, "column"),
          .row = Required(row, "row"),
          .seed = Required(row, "seed"),
          .difficulty = Required(row, "difficulty"),
          .posConfig = TextOrEmpty(row, "pos_config")};
}

LevelMode ReadLevel(const Json& row) { return {.id = Required(row, "id"), .levelId = Required(row, "level_id")}; }

// The try block spans the whole function, so a failed load, a bad row and a duplicate key all end
// in one error that names the table.
template <typename Key = int, typename Row>
Table<Row, Key> ReadTable(const Tables::Loader& load, std::string_view name, Row (*readRow)(const Json&)) try {
  const Json table = load(name);
  std::vector<Row> rows;
  for (const Json& row : table.AsArray()) rows.push_back(readRow(row));
  return {name, std::move(rows)};
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("The table {} cannot be read: {}", name, error.what()));
}

}  // namespace

std::string LevelConfig::ToString() const {
  return fmt::format("{{ id:{},column:{},row:{},seed:{},difficulty:{},posConfig:{},}}", id, column, row, seed,
                     difficulty, posConfig);
}

Tables::Tables(const Loader& load)
    : countries(ReadTable<std::string>(load, "datatable_countryinfotable", ReadCountry)),
      tourLevels(ReadTable(load, "datatable_treasuretourleveltable", ReadTourLevel)),
      boards(ReadTable(load, "datatable_levelconfigtable", ReadBoard)),
      normalLevels(ReadTable(load, "datatable_levelnormalmodetable", ReadLevel)),
      hardLevels(ReadTable(load, "datatable_levelhardmodetable", ReadLevel)),
      dailyLevels(ReadTable(load, "datatable_leveldailymodetable", ReadLevel)) {}

const LevelConfig& Tables::NormalBoard(int level) const {
  return BoardOf(normalLevels, level, FirstRepeatedNormalLevel);
}

const LevelConfig& Tables::HardBoard(int level) const { return BoardOf(hardLevels, level, 1); }

const LevelConfig& Tables::DailyBoard(int dayOfYear) const { return BoardOf(dailyLevels, dayOfYear, 1); }

const LevelConfig& Tables::BoardOf(const Table<LevelMode>& levels, int number, int firstRepeated) const {
  // Counts the rows that take part in the repetition: with 100 Normal rows, 100 - 30 + 1 = 71.
  const int repeated = levels.Count() - firstRepeated + 1;
  // A table that ends before the first repeated row leaves nothing to repeat. It must not wrap, as
  // the remainder would divide by zero or a negative number; the look-up then throws for the
  // missing row.
  const bool wraps = number > levels.Count() && repeated > 0;
  // With those 100 rows, level 101 plays row 30, level 102 row 31 and level 172 row 30 again. This
  // relies on ids running from 1 to the row count without gaps, since the count is taken as the
  // highest id.
  return boards[levels[wraps ? firstRepeated + (number - firstRepeated) % repeated : number].levelId];
}

}  // namespace radever
