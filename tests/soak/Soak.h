#pragma once

#include <cstdlib>
#include <string>

namespace radever {

/// The soak tests are bounded so that every change can run them; a variable of the environment makes one long.
inline int SoakSetting(const char* variable, int bounded) {
  const char* given = std::getenv(variable);
  return given ? std::stoi(given) : bounded;
}

}  // namespace radever
