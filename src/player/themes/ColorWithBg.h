#pragma once

#include "framework/GameComponent.h"

namespace radever {

class Image;
class Text;

/// The colour that goes with a background.
Color TintOfBackground(int id);

/// While enabled, keeps the graphic on its node in the colour that goes with the chosen background.
template <class Tinted>
class ColorWithBg : public GameComponent {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnBgChange(int id);
};

extern template class ColorWithBg<Image>;
extern template class ColorWithBg<Text>;

using ImageColorWithBg = ColorWithBg<Image>;
using TextColorWithBg = ColorWithBg<Text>;

}  // namespace radever
