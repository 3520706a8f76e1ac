/*
 * Draws 0 or 1 on each enabling, loads the localized praise picture of that number and fits the
 * image to its native size.
 */
#include "player/rewards/WinLocalizedImage.h"

#include "engine/core/Random.h"
#include "engine/toolkit/Image.h"
#include "player/localization/LocalizedPicture.h"

namespace radever {

void WinLocalizedImage::OnEnable() {
  auto& image = GetNode().Require<Image>();
  image.SetSprite(LoadLocalizedPicture(*this, "Praise", std::to_string(Random::Shared().Range(0, 2))));
  image.SetNativeSize();
}

}  // namespace radever
