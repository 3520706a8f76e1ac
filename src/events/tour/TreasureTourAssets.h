#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace radever {

enum class LanguageEnum;
struct AssetBundle;

/// One week's art and texts, read from its bundle. What the bundle lacks stays empty.
class TreasureTourAssets {
 public:
  TreasureTourAssets() = default;
  explicit TreasureTourAssets(const AssetBundle& bundle);

  /// The key itself when the week has no such text.
  std::string GetLocalizedText(std::string_view key, LanguageEnum language,
                               const std::vector<std::string>& args = {}) const;
  /// The English text in place of one that the fonts cannot show.
  std::string GetLocalizedTextFallbackEnglish(std::string_view key, LanguageEnum language,
                                              const std::vector<std::string>& args = {}) const;
  /// Lets go of the pictures; the texts stay.
  void Dispose();

  Sprite front, btmBg, homeBtn, newPopBg;
  std::vector<Sprite> stickers, frontPreviews;
  /// By medal; one that the bundle lacks is an empty sprite, so that the others keep their places.
  std::vector<Sprite> medals;

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  void ReadTexts(const AssetBundle& bundle);

  std::map<LanguageEnum, Texts> localization;
};

}  // namespace radever
