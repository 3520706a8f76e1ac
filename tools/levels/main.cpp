// Makes the game's level tables, its tutorial board and the proofs that every board can be cleared, by playing with
// the game's own rules. It gives the same files on every run.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <thread>

#include "levels/Curve.h"
#include "levels/Search.h"
#include "levels/Tables.h"
#include "levels/Tutorial.h"

namespace radever::levels {
namespace {

// Needs at least one level, since minmax has no answer for an empty range, and a difficulty from 0
// to 3 to index the grades.
void Report(std::string_view name, std::span<const Level> levels) {
  std::array<int, 4> grades{};
  for (const Level& level : levels) ++grades[static_cast<std::size_t>(DifficultyOf(level.clearRate))];
  const auto [hardest, easiest] = std::ranges::minmax(levels, {}, &Level::clearRate);
  fmt::print("{}: {} boards, cleared by random play {} % to {} % of the time; by difficulty {}\n", name, levels.size(),
             hardest.clearRate, easiest.clearRate, fmt::join(grades, ", "));
}

Catalogue MakeCatalogue(int threads) {
  const auto make = [&](std::string_view name, int count, auto planOf) {
    std::vector<Plan> plans;
    for (int number = 1; number <= count; ++number) plans.push_back(planOf(number));
    std::vector<Level> levels = FindLevels(plans, threads);
    Report(name, levels);
    return levels;
  };
  const auto furtherPlan = [](int number) {
    // Lays the boards out level by level, as TourRows reads them. If FurtherBoards were 2, numbers
    // 1 and 2 would be boards 0 and 1 of level 1, and number 3 board 0 of level 2.
    return FurtherTourPlan((number - 1) / FurtherBoards + 1, (number - 1) % FurtherBoards);
  };
  // Braced initialisers run in order, so the reports print in this order too.
  return {.normal = make("Normal", NormalLevels, NormalPlan),
          .hard = make("Hard", HardLevels, HardPlan),
          .daily = make("Daily", DailyLevels, DailyPlan),
          .tour = make("Tour", TourLevels, TourPlan),
          .further = make("Tour, further boards", TourLevels * FurtherBoards, furtherPlan)};
}

}  // namespace
}  // namespace radever::levels

int main(int argc, char** argv) try {
  using namespace radever::levels;
  std::filesystem::path tables = "assets/tables";
  std::filesystem::path proofs = "tests/board/proofs.txt";
  // hardware_concurrency may return 0 when the count is not known.
  int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

  CLI::App options{"Makes Radever's level tables. Run it from the top of the project."};
  // Must come before the options are added, because each takes these defaults when it is made.
  // Help then shows the initial values above.
  options.option_defaults()->always_capture_default();
  options.add_option("--tables", tables, "Folder for the tables and the tutorial board");
  options.add_option("--proofs", proofs, "File for the moves that clear each board");
  options.add_option("--threads", threads, "Boards to search for at once")->check(CLI::PositiveNumber);
  CLI11_PARSE(options, argc, argv);

  // Comes before the search for levels, so a missing tables folder ends the run early.
  WriteTutorial(FindTutorialBoard(), tables / "save_0.json");
  const Catalogue catalogue = MakeCatalogue(threads);
  WriteTables(catalogue, tables);
  WriteProofs(catalogue.All(), proofs);
  return 0;
} catch (const std::exception& error) {
  // Files that were written before the error stay in place.
  fmt::print(stderr, "The tables were not made: {}\n", error.what());
  return 1;
}
