#pragma once

#include <cstdlib>
#include <string>

namespace radever {

/// The soak tests are bounded so that every change can run them. RADEVER_SOAK=long gives each setting its long value
/// (the run to make before a release), and a variable of the setting's own name sets it to any value.
inline int SoakSetting(const char* variable, int bounded, int full) {
  if (const char* given = std::getenv(variable)) return std::stoi(given);
  const char* soak = std::getenv("RADEVER_SOAK");
  return soak && std::string_view{soak} == "long" ? full : bounded;
}

}  // namespace radever
