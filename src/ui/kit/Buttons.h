#pragma once

#include <string>
#include <string_view>

#include "ui/kit/Look.h"
#include "ui/widgets/Switch.h"

namespace radever {
class Image;
class Text;
}  // namespace radever

// Each of these carries a `Button` on its root, is easy to hit, springs, clicks and vibrates. The name is that of the
// panel's field ("btnPlay"), or the class of a self-contained button ("BtnTheme").
namespace radever::kit {

enum class ButtonSize { Small, Medium, Large };

struct ButtonOptions {
  std::string text;  ///< A key; when it is empty code fills the label.
  Tone tone = Tone::Jade;
  ButtonSize size = ButtonSize::Medium;
  float width = 0;   ///< 0 is the size's own: 220, 560 or 680. The heights are 112, 150 and 194.
  std::string icon;  ///< A sprite to the left of the text.
};

/// A pill with its picture on the root, the label "txtLabel" and perhaps "imgIcon".
Draft Button(std::string name, const ButtonOptions& options);
/// Repaints a pill.
void SetTone(Node& button, Tone tone);

struct DiscOptions {
  std::string icon;  ///< The sprite of "imgIcon"; when it is empty code sets one.
  float size = 136;
};

/// A round icon button. `Caption`, `Badge` and `RedDot` may be its children.
Draft Disc(std::string name, const DiscOptions& options);
Draft CloseDisc(std::string name = "btnBack");

struct PressOptions {
  bool springs = true;
  bool clicks = true;  ///< Off for a button whose code plays its own sound.
};

/// Makes a button of anything that has its size already: a card, a picture, an empty area.
Draft Pressable(std::string name, const Draft& look, PressOptions options = {});

/// Draws the state of a `Tab`, for the component that decides it.
class TabLook final : public Component {
 public:
  enum class State { Off, On, Locked };
  void Show(State state);

  Image* img = nullptr;
  Text* txt = nullptr;
};

/// A tab, 92 high, with a `TabLook` on its root and the label "txtLabel". With an empty key code fills it.
Draft Tab(std::string name, std::string key, float width = 260);

/// Gives a switch component's node its track, knob and label, 192 by 76, and fills the component's fields.
Draft DressSwitch(const Draft& root, radever::Switch& control);

template <std::derived_from<radever::Switch> T>
Draft Switch(std::string name) {
  const Draft root{std::move(name)};
  return DressSwitch(root, root.Add<T>());
}

}  // namespace radever::kit
