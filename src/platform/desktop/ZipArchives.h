#pragma once

#include "platform/Archive.h"

namespace radever::platform {

/// Unpacks with libzip, counting the bytes that really come out instead of trusting the sizes that the zip declares.
class ZipArchives final : public Archives {
 public:
  Archive Unpack(std::string_view zip, ArchiveLimits limits = {}) const override;
};

}  // namespace radever::platform
