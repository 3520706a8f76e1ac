/*
 * Turns each kind of reward into a name, an icon and a change to the player's data. Names come
 * from the localization service, while icons and payouts go through whichever service owns that
 * kind of thing. Props add to a stored number and so grow with the multiplier; medals and theme
 * items are given once, whatever the multiplier. The objects hold just their count, month, week or
 * type, so the services are asked anew on each call.
 */
#include "player/rewards/RewardKinds.h"

#include "events/daily/IDailyChallengeService.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "events/tour/ITreasureTourService.h"
#include "framework/assets/IAssetService.h"
#include "player/data/IPropDataService.h"
#include "player/localization/ILocalizationService.h"
#include "player/themes/IThemeDataService.h"

namespace radever {

namespace {

// Adds to what is owned rather than replacing it: with 4 owned, a reward of 3 collected with
// multiplier 2 leaves 10.
void AddProps(BindableProperty<int>& owned, int count) { owned.SetValue(owned.Value() + count); }

void UnlockThemeItem(BindableProperty<std::vector<int>>& unlocked, BindableProperty<int>& selected) {
  // Collecting the same item again stops here, so the list never gets the id twice from this
  // function and no handler is disturbed.
  if (std::ranges::count(unlocked.Value(), ThemeConst::LoginRewardId) > 0) return;
  unlocked.Edit().push_back(ThemeConst::LoginRewardId);
  // The list was edited in place, so its handlers are told explicitly, once the id is already in
  // it.
  unlocked.ForceNotify();
  // The theme panel's cells are bound to the selection, and must drop their lock.
  selected.ForceNotify();
}

}  // namespace

std::string HintRwd::Name() const { return GetService<ILocalizationService>().Get("hint"); }
Sprite HintRwd::Icon() const { return GetService<IAssetService>().Load<Sprite>("prop_hint"); }
void HintRwd::OnCollect(int multiply) { AddProps(GetService<IPropDataService>().Hint(), multiply * count); }

std::string ShuffleRwd::Name() const { return GetService<ILocalizationService>().Get("shuffle"); }
Sprite ShuffleRwd::Icon() const { return GetService<IAssetService>().Load<Sprite>("prop_shuffle"); }
void ShuffleRwd::OnCollect(int multiply) { AddProps(GetService<IPropDataService>().Shuffle(), multiply * count); }

std::string DailyChallengeMedalRwd::Name() const { return GetService<ILocalizationService>().Get("medal"); }
Sprite DailyChallengeMedalRwd::Icon() const { return GetService<IDailyChallengeService>().GetMedalSprite(month); }

std::string TreasureTourMedalRwd::Name() const { return GetService<ILocalizationService>().Get("badge"); }
Sprite TreasureTourMedalRwd::Icon() const { return GetService<ITreasureTourAssetService>().GetMedalIcon(week, type); }
// The week serves only the icon; the tour service is given the type alone.
void TreasureTourMedalRwd::OnCollect(int /*multiply*/) { GetService<ITreasureTourService>().CollectMedal(type); }

std::string LoginThemeBackgroundRwd::Name() const { return GetService<ILocalizationService>().Get("background"); }

Sprite LoginThemeBackgroundRwd::Icon() const {
  return GetService<IThemeDataService>().GetBgIconSprite(ThemeConst::LoginRewardId);
}

void LoginThemeBackgroundRwd::OnCollect(int /*multiply*/) {
  auto& themes = GetService<IThemeDataService>();
  // The list and the selection must be of the same kind, since backgrounds and tile sets share the
  // id.
  UnlockThemeItem(themes.UnlockedBgs(), themes.CurrentBg());
}

std::string LoginThemeFontRwd::Name() const { return GetService<ILocalizationService>().Get("theme"); }

Sprite LoginThemeFontRwd::Icon() const {
  return GetService<IThemeDataService>().GetFontIconSprite(ThemeConst::LoginRewardId);
}

void LoginThemeFontRwd::OnCollect(int /*multiply*/) {
  auto& themes = GetService<IThemeDataService>();
  UnlockThemeItem(themes.UnlockedFonts(), themes.CurrentFont());
}

}  // namespace radever
