/*
 * Keeps the chosen tile set and background and the unlocked lists in the preferences, and finds
 * the sprites and texts that belong to them. Start connects the four properties to their stored
 * values; after that a change of font makes LoadTileSet replace the tile sprites, from which the
 * ordinary faces and backs are served. Special tiles get their sprites from the event services or
 * the assets instead. Start must therefore run before ordinary tiles are asked for.
 */
#include "player/themes/ThemeDataService.h"

#include "board/model/TileData.h"
#include "events/collect/ICollectChallengeService.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "framework/assets/IAssetService.h"
#include "framework/prefs/IPrefService.h"
#include "player/localization/ILocalizationService.h"
#include "player/login/ILoginRewardService.h"
#include "services/experiments/Experiments.h"
#include "services/experiments/IExperimentService.h"

namespace radever {

namespace {

void PersistChoice(IPrefService& prefs, BindableProperty<int>& choice, std::string_view key, int lowestId) {
  const int stored = prefs.Persist(choice, key).Value();
  // A stored id outside the range falls back to 0. So 6 becomes 0 for both, while -1 stays for
  // backgrounds, where it means the photo, and becomes 0 for tile sets.
  choice.SetValue(stored >= lowestId && stored < ThemeConst::Count ? stored : 0);
}

bool IsUnlocked(int id, const std::vector<int>& unlocked) {
  // Ids 0 to 4, and the photo's -1, need no entry in the list. Id 5 must be listed, and higher ids
  // stay locked even if they are.
  return id < ThemeConst::LoginRewardId || (id == ThemeConst::LoginRewardId && std::ranges::count(unlocked, id) > 0);
}

}  // namespace

void ThemeDataService::Start() {
  auto& prefs = GetService<IPrefService>();
  // Registered before the choice is restored, so that the change made by the next line reaches it
  // and the right tiles are loaded.
  currentFont.Register(this, &ThemeDataService::LoadTileSet);
  PersistChoice(prefs, currentFont, CurrentFontKey, 0);
  PersistChoice(prefs, currentBg, CurrentBgKey, ThemeConst::PhotoBg);
  prefs.Persist(unlockedFonts, UnlockedFontsKey).ForceNotify();
  prefs.Persist(unlockedBgs, UnlockedBgsKey).ForceNotify();
}

Sprite ThemeDataService::GetFontIconSprite(int id) const { return assets->Load<Sprite>("c_font_" + FontSuffix(id)); }

Sprite ThemeDataService::GetBgIconSprite(int id) const { return assets->Load<Sprite>(fmt::format("c_bg_{}", id)); }

std::string ThemeDataService::GetFontName(int id) const {
  return GetService<ILocalizationService>().Get(fmt::format("theme_tile_{}", id));
}

Sprite ThemeDataService::GetTileFont(int type) const {
  switch (type) {
    // Asked for on each call, so the face follows the current item type and not the tile set.
    case TileConst::CollectChallengeId: return collectChallenge->GetItemSprite(collectChallenge->ItemType().Value());
    case TileConst::SpecialCollectId: return assets->Load<Sprite>("tile_special");
    case TileConst::SpecialPreviewId: return PreviewFace();
    // Ordinary types are indexes into the loaded set, whose entry 0 is the body that GetTileBack
    // returns.
    default: return tileResource.list.at(type);
  }
}

Sprite ThemeDataService::GetTileBack(int type) const {
  return type == TileConst::CollectChallengeId ? collectChallenge->GoldenBack() : tileResource.list.at(0);
}

bool ThemeDataService::IsFontUnlocked(int id) const { return IsUnlocked(id, unlockedFonts.Value()); }

bool ThemeDataService::IsBgUnlocked(int id) const { return IsUnlocked(id, unlockedBgs.Value()); }

void ThemeDataService::LoadTileSet(int id) { tileResource = TileResource::Load(*assets, "tiles_" + FontSuffix(id)); }

std::string ThemeDataService::FontSuffix(int id) const {
  const auto* experiment = GetService<IExperimentService>().GetExperiment<ExpPattern10600>();
  // Only tile set 0 has a test variant, for group A. Icon and tiles share this suffix, so they
  // switch together: "c_font_0_test" goes with "tiles_0_test". Without the experiment it is plain
  // "0".
  return id == 0 && experiment && experiment->group == ExperimentGroup::A ? "0_test" : std::to_string(id);
}

Sprite ThemeDataService::PreviewFace() const {
  const auto& week = GetService<ITreasureTourAssetService>().CurrentAssets().Value();
  // An empty sprite is returned when no week's assets are there or they hold no previews.
  return week && !week->frontPreviews.empty() ? week->frontPreviews.front() : Sprite{};
}

std::string ThemeDataService::GetBgLockText(int id) const { return LockText(id, ILoginRewardService::BackgroundDay); }

std::string ThemeDataService::GetFontLockText(int id) const { return LockText(id, ILoginRewardService::FontDay); }

std::string ThemeDataService::LockText(int id, int loginDay) const {
  // Only the login item has a text, which depends on the day passed in; other ids give an empty
  // one.
  return id == ThemeConst::LoginRewardId ? GetService<ILoginRewardService>().GetLockText(loginDay) : "";
}

}  // namespace radever
