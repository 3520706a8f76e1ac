#pragma once

namespace radever {

class Catalogue;

/// Files every template of the game under its address.
void RegisterTemplates(Catalogue& catalogue);

}  // namespace radever
