#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace radever::platform {

/// The packed settings.json with another file, if one is named, laid over it. An empty bundleServerUrl becomes the
/// address of the packed bundles. Throws, in one line, when a file is unreadable or gives a setting another type.
nlohmann::ordered_json LoadSettings(const std::filesystem::path& assetFolder, const std::filesystem::path& overlayFile);

}  // namespace radever::platform
