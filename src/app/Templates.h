#pragma once

#include "framework/assets/TemplateTable.h"

namespace radever {

/// Every template of the game, under its address.
TemplateTable Templates();

}  // namespace radever
