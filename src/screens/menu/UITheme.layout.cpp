/*
 * Sets the theme chooser in a titled dialog and returns the dialog's root.
 */
#include "screens/menu/UITheme.h"

#include "player/themes/ThemeWidgets.h"
#include "ui/kit/Kit.h"

namespace radever {

Draft ThemeLayout() {
  auto [root, panel, body] = kit::Dialog<UITheme>({.title = "theme"});
  body.Child(ThemeChooserLayout());
  return root;
}

}  // namespace radever
