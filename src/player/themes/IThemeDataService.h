#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"

namespace radever {

namespace ThemeConst {
/// Of tile sets and of backgrounds alike.
inline constexpr int Count = 6;
/// The one tile set and the one background that login rewards unlock; those before it are free.
inline constexpr int LoginRewardId = 5;
/// The background that is the player's own photo.
inline constexpr int PhotoBg = -1;
}  // namespace ThemeConst

/// The chosen tile set (a "font") and background, and their pictures. Assigning a property stores it.
class IThemeDataService : public virtual IService {
 public:
  /// The new set is loaded before any handler of yours runs.
  virtual BindableProperty<int>& CurrentFont() = 0;
  virtual BindableProperty<int>& CurrentBg() = 0;
  virtual BindableProperty<std::vector<int>>& UnlockedFonts() = 0;
  virtual BindableProperty<std::vector<int>>& UnlockedBgs() = 0;

  virtual Sprite GetFontIconSprite(int id) const = 0;
  virtual Sprite GetBgIconSprite(int id) const = 0;
  virtual std::string GetFontName(int id) const = 0;
  /// The face and the body of a tile of that type.
  virtual Sprite GetTileFont(int type) const = 0;
  virtual Sprite GetTileBack(int type) const = 0;
  virtual bool IsFontUnlocked(int id) const = 0;
  virtual bool IsBgUnlocked(int id) const = 0;
  /// How to get it; empty for a free one.
  virtual std::string GetBgLockText(int id) const = 0;
  virtual std::string GetFontLockText(int id) const = 0;
};

}  // namespace radever
