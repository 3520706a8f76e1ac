#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace radever::platform {

/// How the game is to start on the desktop.
struct Options {
  std::filesystem::path dataDir;       ///< Empty for $XDG_DATA_HOME/radever.
  std::filesystem::path settingsFile;  ///< JSON laid over the packed settings; empty for none.
  std::optional<glm::ivec2> size;      ///< Nothing for the device's own choice.
  bool development = false;

  // Only a device without a display reads these.
  std::string clock = "2026-03-02T09:00:00";
  std::string locale = "en_US";
  std::uint32_t seed = 1;
};

enum class Program { Game, Driver };

/// Reads the command line, runs the program with its options and gives the code to exit with. A wrong option, like an
/// exception that leaves the program, is told in one line on standard error.
int RunProgram(Program program, int argc, const char* const* argv, void (*run)(const Options&));

}  // namespace radever::platform
