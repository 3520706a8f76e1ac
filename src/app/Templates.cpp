#include "app/Templates.h"

// Declares a layout function and stands for it, so that a layout needs no header of its own.
#define LAYOUT(function)     \
  [] {                       \
    extern Draft function(); \
    return function();       \
  }

namespace radever {

TemplateTable Templates() {
  TemplateTable templates;
  return templates;
}

}  // namespace radever
