/*
 * Fills the catalogue that leads from a template's name to the function that builds it.
 * Entity::Init calls this before it registers services; later, code such as the splash's ShowQuote
 * loads a template by its name and instantiates it. Names are plain strings, so the compiler does
 * not notice when one here and one at a caller drift apart.
 */
#include "app/Templates.h"

#include "engine/assets/Catalogue.h"
#include "player/particles/ParticleTemplates.h"

// Declares a layout function and stands for it, so that a layout needs no header of its own.
#define LAYOUT(function)     \
  [] {                       \
    extern Draft function(); \
    return function();       \
  }

namespace radever {

void RegisterTemplates(Catalogue& catalogue) {
  // Particle effects are at "p_" and their name.
  catalogue.Register("p_flowers", FlowersParticles);
  catalogue.Register("p_chest_0", ChestLightParticles);
  catalogue.Register("p_chest_1", ChestConfettiParticles);
  catalogue.Register("p_trail_2", DustTrailParticles);
  catalogue.Register("p_trail_3", CometParticles);
  catalogue.Register("p_rect_0", FrameSparkleParticles);
  // One function serves both medals with a different argument, 760 or 480, so a lambda wraps each
  // call into a function without parameters.
  catalogue.Register("p_tt_medal", [] { return ShineParticles(760); });
  catalogue.Register("p_tt_medal_half", [] { return ShineParticles(480); });

  // LAYOUT declares the function inside the lambda, which places it in namespace radever. The
  // definition must therefore be in that namespace, outside any unnamed one, and take no
  // arguments; a misspelt function name shows up only when linking.
  catalogue.Register("SplashTexts", LAYOUT(SplashTextsLayout));
  catalogue.Register("GuidePage", LAYOUT(GuidePageLayout));
  catalogue.Register("PopMsg", LAYOUT(PopMsgLayout));
  catalogue.Register("LittlePopMsg", LAYOUT(LittlePopMsgLayout));
  catalogue.Register("ThemeBgCustomItem", LAYOUT(ThemeBgCustomItemLayout));
  catalogue.Register("ThemeBgCustomBtn", LAYOUT(ThemeBgCustomBtnLayout));
  catalogue.Register("bg_addon_0", LAYOUT(LakePetalsLayout));

  // Not to be confused with "UI/UIGame" below: this one is built by GameLayout, the panel by
  // GameScreenLayout.
  catalogue.Register("Game", LAYOUT(GameLayout));

  // Panels are at "UI/" and their class name.
  catalogue.Register("UI/UIMain", LAYOUT(MainLayout));
  // The name follows the panel's class, while the function drops the "UI" and adds "Layout":
  // UIMainSettings is built by MainSettingsLayout. Renaming a panel class means changing its
  // string here too.
  catalogue.Register("UI/UIMainSettings", LAYOUT(MainSettingsLayout));
  catalogue.Register("UI/UILanguage", LAYOUT(LanguageLayout));
  catalogue.Register("UI/UIHow2Play", LAYOUT(How2PlayLayout));
  catalogue.Register("UI/UIProfile", LAYOUT(ProfileLayout));
  catalogue.Register("UI/UITheme", LAYOUT(ThemeLayout));
  catalogue.Register("UI/UIQuitConfirm", LAYOUT(QuitConfirmLayout));
  catalogue.Register("UI/UIGame", LAYOUT(GameScreenLayout));
  catalogue.Register("UI/UIHintLayer", LAYOUT(HintLayerLayout));
  catalogue.Register("UI/UIMultiPair", LAYOUT(MultiPairLayout));
  catalogue.Register("UI/UIBackConfirm", LAYOUT(BackConfirmLayout));
  catalogue.Register("UI/UISkipConfirm", LAYOUT(SkipConfirmLayout));
  catalogue.Register("UI/UIInGameSettings", LAYOUT(InGameSettingsLayout));
  catalogue.Register("UI/UIDailyQuests", LAYOUT(DailyQuestsLayout));
  catalogue.Register("UI/UIDailyQuestsWinPop", LAYOUT(DailyQuestsWinPopLayout));
  catalogue.Register("UI/UILoginReward", LAYOUT(LoginRewardLayout));
  catalogue.Register("UI/UIGetADProp", LAYOUT(GetADPropLayout));
  catalogue.Register("UI/UICollectChallenge", LAYOUT(CollectChallengeLayout));
  catalogue.Register("UI/UICollectChallengeEntry", LAYOUT(CollectChallengeEntryLayout));
  catalogue.Register("UI/UICollectChallengeHelp", LAYOUT(CollectChallengeHelpLayout));
  catalogue.Register("UI/UICollectChallengeEnd", LAYOUT(CollectChallengeEndLayout));
  catalogue.Register("UI/UINormalWin", LAYOUT(NormalWinLayout));
  catalogue.Register("UI/UIDailyWin", LAYOUT(DailyWinLayout));
  catalogue.Register("UI/UIDailyChallenge", LAYOUT(DailyChallengeLayout));
  catalogue.Register("UI/UIMedals", LAYOUT(MedalsLayout));
  catalogue.Register("UI/UILose", LAYOUT(LoseLayout));
  catalogue.Register("UI/UITreasureTourMap", LAYOUT(TreasureTourMapLayout));
  catalogue.Register("UI/UITreasureTourWin", LAYOUT(TreasureTourWinLayout));
  catalogue.Register("UI/UITreasureTourNewPop", LAYOUT(TreasureTourNewPopLayout));
  catalogue.Register("UI/UITreasureTourEnd", LAYOUT(TreasureTourEndLayout));
  catalogue.Register("UI/UIReview", LAYOUT(ReviewLayout));
  catalogue.Register("UI/UIBeforeOpenAd", LAYOUT(BeforeOpenAdLayout));
  catalogue.Register("UI/UILoading", LAYOUT(LoadingLayout));
  // A further panel needs its own row here, with a layout function defined in some source file of
  // the program.
  catalogue.Register("UI/UIRwd", LAYOUT(RwdLayout));
}

}  // namespace radever
