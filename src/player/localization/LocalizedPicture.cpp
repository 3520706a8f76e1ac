/*
 * Looks for a picture in the current language's folder and falls back to the English one, whose
 * address is built only when the first attempt finds nothing.
 */
#include "player/localization/LocalizedPicture.h"

#include "framework/assets/IAssetService.h"
#include "player/localization/ILocalizationService.h"

namespace radever {

Sprite LoadLocalizedPicture(const ICanGetLocator& user, std::string_view family, std::string_view name) {
  // Family "Words" and name "win" give "Assets/Radever/Textures/Words/French/win.png" in French.
  const auto addressIn = [&](LanguageEnum language) {
    return fmt::format("Assets/Radever/Textures/{}/{}/{}.png", family, NameOf(language), name);
  };
  auto& assets = user.GetService<IAssetService>();
  const auto own = assets.TryLoad<Sprite>(addressIn(user.GetService<ILocalizationService>().Language().Value()));
  return own ? *own : assets.Load<Sprite>(addressIn(LanguageEnum::English));
}

}  // namespace radever
