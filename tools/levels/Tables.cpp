/*
 * Turns finished levels into JSON tables and a text file of proofs. The row builders each make a
 * JSON array, and Lines prints it with one element to a line; the ordered JSON type keeps keys in
 * the order written here. Mode and tour rows name boards by plan id, so WriteTables puts the
 * levels of all five lists into the board table, where those ids are found.
 */
#include "levels/Tables.h"

#include <fmt/format.h>
#include <fmt/os.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "board/model/GameMode.h"
#include "framework/json/Json.h"

namespace radever::levels {
namespace {

using Element = nlohmann::ordered_json;

// Both pointers must be set, since a null one cannot become a JSON string. The size of Languages
// therefore has to match its entries: a larger size would leave null pointers at the end.
struct Language {
  const char* name;
  const char* localName;
};

// clang-format off
constexpr std::array<Language, 44> Languages{{
    {"English", "English"}, {"French", "Français"}, {"German", "Deutsch"}, {"Spanish", "Español"},
    {"Indonesian", "Bahasa Indonesia"}, {"Italian", "Italiano"}, {"Portuguese", "Português"}, {"Hindi", "हिन्दी"},
    {"Japanese", "日本語"}, {"Korean", "한국어"}, {"Russian", "Русский"}, {"Thai", "ไทย"}, {"Malay", "Bahasa Melayu"},
    {"ChineseSimplified", "简体中文"}, {"ChineseTraditional", "繁體中文"}, {"Vietnamese", "Tiếng Việt"},
    {"Arabic", "العربية"}, {"Polish", "Polski"}, {"Dutch", "Nederlands"}, {"Hungarian", "Magyar"},
    {"Czech", "Čeština"}, {"Romanian", "Română"}, {"Greek", "Ελληνικά"}, {"Swedish", "Svenska"},
    {"Slovak", "Slovenčina"}, {"Finnish", "Suomi"}, {"Luxembourgish", "Lëtzebuergesch"}, {"Danish", "Dansk"},
    {"Norwegian", "Norsk"}, {"Icelandic", "Íslenska"}, {"Serbian", "Српски"}, {"Turkish", "Türkçe"},
    {"Lithuanian", "Lietuvių"}, {"Ukrainian", "Українська"}, {"Slovenian", "Slovenščina"}, {"Latvian", "Latviešu"},
    {"Estonian", "Eesti"}, {"Croatian", "Hrvatski"}, {"Bengali", "বাংলা"}, {"Punjabi", "ਪੰਜਾਬੀ"}, {"Telugu", "తెలుగు"},
    {"Marathi", "मराठी"}, {"Tamil", "தமிழ்"}, {"Urdu", "اردو"}}};
// clang-format on

Element LanguageRows() {
  Element rows;
  for (const auto& [name, localName] : Languages) rows.push_back({{"name", name}, {"local_name", localName}});
  return rows;
}

// Gives the cells as JSON text, such as [[0,0],[1,0]], which the row stores as a string. With no
// cells the list is still null and would print as "null", so the result is empty instead.
std::string CellList(std::span<const Vec2i> cells) {
  Element list;
  for (const Vec2i cell : cells) list.push_back({cell.x, cell.y});
  return cells.empty() ? "" : list.dump();
}

Element BoardRows(std::span<const Level> levels) {
  Element rows;
  for (const auto& [plan, seed, clearRate, proof] : levels) {
    rows.push_back({{"id", plan.id},
                    {"column", plan.size.x},
                    {"row", plan.size.y},
                    {"seed", seed},
                    {"difficulty", DifficultyOf(clearRate)},
                    {"pos_config", CellList(plan.cells)}});
  }
  return rows;
}

Element ModeRows(std::span<const Level> levels) {
  Element rows;
  // The size is read before the row is added, so ids run from 1.
  for (const Level& level : levels) rows.push_back({{"id", rows.size() + 1}, {"level_id", level.plan.id}});
  return rows;
}

/// A board holds four tiles of a face, so a target above four takes a second board.
std::vector<int> CollectGoal(std::size_t index, bool twoBoards) {
  // Collect levels have even indexes, so index / 2 counts them, and they take two and three
  // targets in turn. Those on two boards are 2, 8, 14, 20 and so on, with first targets of 6, 6,
  // 8, 8. Index 2 gives {6, 4, 4} and index 8 gives {6, 4}.
  std::vector<int> targets(2 + index / 2 % 2, 4);
  if (twoBoards) targets.front() = index / 2 % 4 < 2 ? 6 : 8;
  return targets;
}

/// Measured against the poorest clears that were seen, so that any way of playing gets there.
int ScoreGoal(const Level& first, std::span<const Level> further, bool twoBoards) {
  constexpr int Step = 500;
  // This runs for one board too, so further must not be empty.
  const int poorest = std::ranges::min(further, {}, [](const Level& level) { return level.proof.score; }).proof.score;
  // One board asks for 80 % of its score: 6200 gives 4960, cut to 4500. Two boards add 60 % of the
  // poorest: 6200 and 4000 give 8600, cut to 8500.
  const int points = twoBoards ? first.proof.score + poorest * 6 / 10 : first.proof.score * 8 / 10;
  return points / Step * Step;
}

/// Collect and score levels take turns, and every third level runs over two boards.
Element TourRows(const Catalogue& catalogue) {
  Element rows;
  for (const Level& level : catalogue.tour) {
    const std::size_t index = rows.size();
    // MakeCatalogue makes the further boards in this same order. A shorter list would put the span
    // out of range.
    const auto further = std::span(catalogue.further).subspan(index * FurtherBoards, FurtherBoards);
    const bool collect = index % 2 == 0;
    const bool twoBoards = index % 3 == 2;
    Element moreIds;
    for (const Level& board : further) moreIds.push_back(board.plan.id);
    rows.push_back(
        {{"id", level.plan.id},
         {"game_mode", collect ? GameMode::Collect : GameMode::Score},
         {"goal", collect ? CollectGoal(index, twoBoards) : std::vector{ScoreGoal(level, further, twoBoards)}},
         {"more_ids", moreIds}});
  }
  return rows;
}

std::string Lines(const Element& rows) {
  std::vector<std::string> lines;
  for (const Element& row : rows) lines.push_back(row.dump());
  // An empty table still gives valid JSON: brackets round a blank line.
  return fmt::format("[\n{}\n]", fmt::join(lines, ",\n"));
}

std::string Notation(const Move& move) {
  // Column 3, row 10 is 3a, and a slide of two to the right from there is 3aR2. Each number must
  // stay below 16 to take one digit.
  std::string cell = fmt::format("{:x}{:x}", move.from.x, move.from.y);
  if (move.IsTap()) return cell;
  const char heading = move.direction.x != 0 ? (move.direction.x > 0 ? 'R' : 'L') : (move.direction.y > 0 ? 'U' : 'D');
  return fmt::format("{}{}{:x}", cell, heading, move.distance);
}

}  // namespace

std::vector<Level> Catalogue::All() const {
  std::vector<Level> all;
  for (const auto* levels : {&normal, &hard, &daily, &tour, &further}) {
    all.insert(all.end(), levels->begin(), levels->end());
  }
  return all;
}

void WriteTables(const Catalogue& catalogue, const std::filesystem::path& folder) {
  const auto write = [&](std::string_view name, const Element& rows) {
    // The folder must exist: output_file creates or empties the file, but makes no folders, and
    // throws when it cannot open it.
    fmt::output_file((folder / fmt::format("datatable_{}table.json", name)).string()).print("{}\n", Lines(rows));
  };
  write("countryinfo", LanguageRows());
  write("treasuretourlevel", TourRows(catalogue));
  write("levelconfig", BoardRows(catalogue.All()));
  write("levelnormalmode", ModeRows(catalogue.normal));
  write("levelhardmode", ModeRows(catalogue.hard));
  write("leveldailymode", ModeRows(catalogue.daily));
}

void WriteTutorial(const BoardGrid& board, const std::filesystem::path& file) {
  // The board's JSON text is parsed again so that Lines can take it apart. Doubled braces print as
  // single ones.
  fmt::output_file(file.string()).print("{{\"board\":{}}}\n", Lines(Element::parse(board.ToJson().Dump())));
}

void WriteProofs(std::span<const Level> levels, const std::filesystem::path& file) {
  auto out = fmt::output_file(file.string());
  for (const Level& level : levels) {
    out.print("{} {}", level.plan.id, level.clearRate);
    for (const Move& move : level.proof.moves) out.print(" {}", Notation(move));
    out.print("\n");
  }
}

}  // namespace radever::levels
