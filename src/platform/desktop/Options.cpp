/*
 * Turns the command line into options, hands them to the program's callback and maps the outcome
 * to an exit code. The options are bound to the parser by reference, so parsing fills them before
 * the callback runs. Parsing and running share one try block, so exceptions from either end up as
 * an exit code.
 */
#include "platform/desktop/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

namespace radever::platform {
namespace {

constexpr int UsageError = 2;
constexpr int MinSide = 120;
constexpr int MaxSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size{};
  char rest = 0;
  // A good text converts exactly two fields: "540x960" gives 2, "540" gives 1, and "540x960p"
  // gives 3 because the last field catches the leftover. Five characters a number keep the values
  // within an int.
  const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  if (!wellFormed || std::min(size.x, size.y) < MinSide || std::max(size.x, size.y) > MaxSide) {
    throw CLI::ValidationError("--size",
                               fmt::format("give WIDTHxHEIGHT, each from {} to {}, such as 540x960", MinSide, MaxSide));
  }
  return size;
}

void AddGameOptions(CLI::App& parser, Options& options) {
  parser.set_version_flag("--version", "Radever " RADEVER_VERSION);
  parser.add_option("--data-dir", options.dataDir, "Where progress is kept (default: $XDG_DATA_HOME/radever)")
      ->type_name("DIR");
  parser.add_option("--settings", options.settingsFile, "JSON laid over the game's own settings")->type_name("FILE");
  // Runs during parsing, so a bad size is caught as a parse error and exits with 2.
  const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
  parser.add_option_function<std::string>("--size", setSize, "The size of the screen")->type_name("WxH");
  parser.add_flag("--dev", options.development, "Run as the development environment, without phone services");
}

void AddDriverOptions(CLI::App& parser, Options& options) {
  parser.add_option("--clock", options.clock, "The local time at the start")->type_name("TIME")->capture_default_str();
  parser.add_option("--locale", options.locale, "The device's language and country")->capture_default_str();
  parser.add_option("--seed", options.seed, "The source of all randomness")->capture_default_str();
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv, void (*run)(const Options&)) {
  const bool isGame = program == Program::Game;
  CLI::App parser(isGame ? "Radever, a tile-pairing puzzle." : "Plays Radever without a display, a command a line.",
                  isGame ? "radever" : "radever-drive");
  Options options;
  AddGameOptions(parser, options);
  // The game does not know these options, so giving it --seed is a usage error.
  if (!isGame) AddDriverOptions(parser, options);
  try {
    parser.parse(argc, argv);
    run(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), error.what());
    return UsageError;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace radever::platform
