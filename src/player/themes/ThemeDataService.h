#pragma once

#include "player/themes/IThemeDataService.h"
#include "player/themes/TileResource.h"

namespace radever {

class IAssetService;
class ICollectChallengeService;

/// Keeps the theme choices in the preference store and the chosen tile set loaded. A stored choice that does not exist
/// reads as the first one.
class ThemeDataService : public AbstractService, public IThemeDataService {
 public:
  static constexpr auto CurrentFontKey = "CurrentFont";
  static constexpr auto CurrentBgKey = "CurrentBg";
  static constexpr auto UnlockedFontsKey = "UnlockedFonts";
  static constexpr auto UnlockedBgsKey = "UnlockedBgs";

  void Start() override;

  BindableProperty<int>& CurrentFont() override { return currentFont; }
  BindableProperty<int>& CurrentBg() override { return currentBg; }
  BindableProperty<std::vector<int>>& UnlockedFonts() override { return unlockedFonts; }
  BindableProperty<std::vector<int>>& UnlockedBgs() override { return unlockedBgs; }

  Sprite GetFontIconSprite(int id) const override;
  Sprite GetBgIconSprite(int id) const override;
  std::string GetFontName(int id) const override;
  Sprite GetTileFont(int type) const override;
  Sprite GetTileBack(int type) const override;
  bool IsFontUnlocked(int id) const override;
  bool IsBgUnlocked(int id) const override;
  std::string GetBgLockText(int id) const override;
  std::string GetFontLockText(int id) const override;

 private:
  void LoadTileSet(int id);
  /// How the addresses of a tile set's pictures end.
  std::string FontSuffix(int id) const;
  Sprite PreviewFace() const;
  std::string LockText(int id, int loginDay) const;

  ServiceRef<IAssetService> assets{this};
  ServiceRef<ICollectChallengeService> collectChallenge{this};
  BindableProperty<int> currentFont;
  BindableProperty<int> currentBg;
  BindableProperty<std::vector<int>> unlockedFonts;
  BindableProperty<std::vector<int>> unlockedBgs;
  TileResource tileResource;
};

}  // namespace radever
