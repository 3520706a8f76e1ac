#pragma once

#include <string>

namespace radever {

class Driver;

/// Carries out one command of radever-drive (see docs/drive.md) and gives its answer as one line of JSON, which is
/// {"error":…} when the command is wrong. Here positions are pixels from the top left, as in a shot.
std::string Answer(Driver& driver, const std::string& line);

}  // namespace radever
