#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace radever::platform {

/// The files of a zip: bytes by name. The names are only keys; nothing is unpacked to disk.
using Archive = std::map<std::string, std::string, std::less<>>;

struct ArchiveLimits {
  std::size_t maxFiles = 1024;
  std::size_t maxBytes = 128 << 20;  ///< Of all files together, unpacked.
};

/// Opens zips that came from outside. Safe from any thread.
class Archives {
 public:
  virtual ~Archives() = default;

  /// Throws std::runtime_error when the zip is damaged or over a limit.
  virtual Archive Unpack(std::string_view zip, ArchiveLimits limits = {}) const = 0;
};

}  // namespace radever::platform
