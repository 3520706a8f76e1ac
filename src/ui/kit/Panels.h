#pragma once

#include <string>

#include "framework/TypeName.h"
#include "ui/kit/Look.h"
#include "ui/panels/PopUIPanel.h"

namespace radever::kit {

/// A panel's template in the making: `auto [root, panel, body] = kit::Dialog<UILose>({…});`
template <class T>
struct PanelDraft {
  Draft root;
  T& panel;
  Draft body;
};

/// An inactive, stretched node with the canvas and the canvas group that every panel needs.
Draft PanelRoot(std::string name);
/// Covers its parent, darkens what is behind and takes its presses. It has a canvas group.
Draft Dimmer(Color color = palette::Dim);
/// Covers the safe area; in a wide window it keeps to the middle, no wider than `maxWidth`.
Draft SafeBody(float maxWidth = 1440);

struct ScreenOptions {
  bool themed = false;     ///< Whether it stands on the background that the player chose.
  std::string background;  ///< Or else on this sprite.
  bool dimmed = false;     ///< Whether the child "Dimmer" darkens the background, or the panels below.
};

struct DialogOptions {
  std::string title;        ///< The key of the label "txtTitle"; when it is empty code fills the label.
  bool closable = true;     ///< Whether it has the close disc `btnBack`, and so obeys the back key.
  bool seeThrough = false;  ///< Whether it fades away while the player holds a finger beside it.
  bool ribbon = true;
  float contentWidth = ContentWidth;
  float spacing = 32;
};

/// These two build below a panel's root and answer its body.
Draft DressScreen(const Draft& root, const ScreenOptions& options);
Draft DressDialog(const Draft& root, PopUIPanel& panel, const DialogOptions& options);

/// A panel over the whole screen, whose body is a `SafeBody`. With a background or dimmer no press passes through it.
template <std::derived_from<AbstractUIPanel> T>
PanelDraft<T> Screen(const ScreenOptions& options = {}) {
  const Draft root = PanelRoot(std::string{TypeName<T>()});
  return {root, root.Add<T>(), DressScreen(root, options)};
}

/// A paper dialog under a ribbon, over a dimmer. Its body is a column: the dialog is as tall as what that holds, and
/// shrinks as a whole where the screen is too small for it.
template <std::derived_from<PopUIPanel> T>
PanelDraft<T> Dialog(const DialogOptions& options) {
  const Draft root = PanelRoot(std::string{TypeName<T>()});
  T& panel = root.Add<T>();
  return {root, panel, DressDialog(root, panel, options)};
}

}  // namespace radever::kit
