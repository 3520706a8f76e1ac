#pragma once

#include <map>
#include <string>

#include "engine/scene/Draft.h"

namespace radever {

/// The functions that build the templates, by address.
using TemplateTable = std::map<std::string, Template, std::less<>>;

}  // namespace radever
