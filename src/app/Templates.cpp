#include "app/Templates.h"

#include "engine/assets/Catalogue.h"

// Declares a layout function and stands for it, so that a layout needs no header of its own.
#define LAYOUT(function)     \
  [] {                       \
    extern Draft function(); \
    return function();       \
  }

namespace radever {

void RegisterTemplates([[maybe_unused]] Catalogue& catalogue) {
  // Panels are at "UI/" and their class name.
}

}  // namespace radever
