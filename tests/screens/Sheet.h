#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include "platform/Pictures.h"

namespace radever {

/// The environment variable, or `otherwise` when it is unset or empty.
std::string Setting(const char* variable, std::string_view otherwise);

/// Lays pictures out in rows of `columns` on a dark ground, each shrunk by `shrink`.
platform::Picture Compose(const platform::Pictures& pictures, const std::vector<platform::Picture>& shots, int columns,
                          int shrink);

/// The part of a picture inside a rectangle of pixels from its top left.
platform::Picture Crop(const platform::Picture& picture, glm::ivec2 origin, glm::ivec2 size);

}  // namespace radever
