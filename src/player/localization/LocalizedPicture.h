#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "framework/locator/ICanGetLocator.h"

namespace radever {

/// A picture of a word, from the current language's folder of that family, or else from the English one.
Sprite LoadLocalizedPicture(const ICanGetLocator& user, std::string_view family, std::string_view name);

}  // namespace radever
