/*
 * Tints a graphic to match the chosen background. It listens only while enabled, and enabling
 * applies the current colour at once, which makes up for changes missed meanwhile.
 */
#include "player/themes/ColorWithBg.h"

#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "player/themes/IThemeDataService.h"

namespace radever {

Color TintOfBackground(int id) {
  static constexpr Color Tints[] = {
      {0.51f, 0.95f, 1.00f},  // lake
      {0.86f, 0.38f, 0.39f},  // maples
      {0.52f, 0.80f, 0.52f},  // bamboo
      {0.44f, 0.69f, 0.84f},  // snow
      {0.44f, 0.47f, 0.84f},  // night
  };
  // Ids 0 to 4 have a tint; the photo's -1 and the login background's 5 get translucent white.
  return id >= 0 && id < std::ssize(Tints) ? Tints[id] : Color::White().WithAlpha(0.6f);
}

template <class Tinted>
void ColorWithBg<Tinted>::OnEnable() {
  GetService<IThemeDataService>().CurrentBg().RegisterAndInvoke(this, &ColorWithBg::OnBgChange);
}

template <class Tinted>
void ColorWithBg<Tinted>::OnDisable() {
  GetService<IThemeDataService>().CurrentBg().UnRegister(this, &ColorWithBg::OnBgChange);
}

template <class Tinted>
void ColorWithBg<Tinted>::OnBgChange(int id) {
  GetNode().template Require<Tinted>().SetColor(TintOfBackground(id));
}

// The member bodies are visible only here, so another graphic type needs its own line.
template class ColorWithBg<Image>;
template class ColorWithBg<Text>;

}  // namespace radever
