#include "screens/menu/UIMain.h"

#include "engine/toolkit/Text.h"
#include "events/collect/BtnActivityCollectChallenge.h"
#include "events/medals/MedalButtons.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/map/BtnTreasureTour.h"
#include "framework/animators/Animators.h"
#include "player/login/UILoginReward.h"
#include "player/quests/BtnQuests.h"
#include "player/reddot/RedDotUI.h"
#include "player/themes/ColorWithBg.h"
#include "screens/menu/LevelLockComponent.h"
#include "screens/menu/MenuButtons.h"
#include "ui/kit/Confirmation.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/ImageEffects.h"

namespace radever {
namespace {

struct Place {
  Vec2 anchor, offset;

  Draft operator()(const Draft& piece) const { return piece.Anchored(anchor).At(offset.x, offset.y); }
};

namespace at {
constexpr Place Settings{Anchor::TopLeft, {100, -110}};
constexpr Place Medals{Anchor::TopRight, {-246, -110}};
constexpr Place Theme{Anchor::TopRight, {-100, -110}};
constexpr Place Quests{Anchor::Left, {138, 34}};
constexpr Place Gifts{Anchor::Left, {138, -192}};
constexpr Place Daily{Anchor::Center, {0, -172}};
constexpr Place Collect{Anchor::Right, {-138, 34}};
constexpr Place Tour{Anchor::Right, {-138, -192}};
}  // namespace at

Draft DailyChallengeDisc() {
  const Draft disc = kit::Disc("BtnDailyChallenge", {.icon = "icon_calendar", .size = 180});
  auto& button = disc.Add<BtnDailyChallenge>();
  // The page hangs from the calendar's red head.
  const Draft page = kit::Picture("calendar_page").Pivot(Anchor::Top).At(0, 22).Bind(button.rtPage);
  page.Add<AutoPendulum>({.from = -2.5f, .to = 2.5f, .duration = 1.8f});
  page.Child(kit::DynamicLabel({.size = 44, .width = 80}).Bind(button.txtDate));
  return disc.Children({page, kit::Caption("daily")});
}

Draft PlayButtons() {
  const Draft root = Draft{"PlayButtons"}.At(0, -466);
  auto& entry = root.Add<NormalHardLevelEntry>();
  return root.Children({
      kit::Button("btnPlay", {.size = kit::ButtonSize::Large}).Bind(entry.btnPlay),
      kit::Button("btnPlayHard", {.tone = Tone::Lacquer, .width = 580}).At(0, -206).Bind(entry.btnPlayHard),
  });
}

}  // namespace

Draft MainLayout() {
  auto [root, panel, body] = kit::Screen<UIMain>({.themed = true});
  body.Children({
      // The light behind the tiles is the colour of the scene around them.
      kit::Picture("glow", {980, 760}).At(0, 470).With<ImageColorWithBg>(),
      kit::Picture("logo").At(0, 380).With<AutoSweep>(),
      at::Settings(kit::Disc("BtnMainSettings", {.icon = "icon_gear"}).With<BtnMainSettings>()),
      at::Medals(kit::Disc("BtnMainMedal", {.icon = "icon_medal"}).With<BtnMainMedal>()),
      at::Theme(kit::Disc("BtnTheme", {.icon = "icon_palette"})
                    .With<BtnTheme>()
                    .Child(RedDotLayout(RedDotNames::MainMenuTheme))),
      at::Quests(BtnQuestsLayout()),
      at::Gifts(BtnLoginRewardLayout()),
      at::Daily(LockedUntil(5, DailyChallengeDisc())),
      at::Collect(LockedUntil(10, BtnActivityCollectChallengeLayout())),
      at::Tour(LockedUntil(ITreasureTourService::UnlockedLevel, BtnTreasureTourLayout())),
      PlayButtons(),
  });
  return root;
}

Draft QuitConfirmLayout() { return kit::Confirmation<UIQuitConfirm>("quit_game", "quit_game_desc", "farewell_tea"); }

}  // namespace radever
