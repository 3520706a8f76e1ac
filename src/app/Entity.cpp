/*
 * Fills the game's service locator: it hands the layouts to the engine's catalogue, then pairs 44
 * interfaces with the classes behind them, one row each. The splash sets this off from its
 * creation hook through Initialize; App afterwards asks IsInitialized whether it worked, and calls
 * Reset once the engine is shut down. Callers ask for an interface, as the splash does with
 * IUIService, so the class behind it can be exchanged here without touching them. The rows run
 * from preferences, assets and tables to daily quests and login rewards, and moving one can change
 * what is ready when it starts.
 */
#include "app/Entity.h"

#include "app/Templates.h"
#include "board/BoardDataService.h"
#include "board/GameScoreService.h"
#include "board/GameService.h"
#include "board/levels/NormalLevelService.h"
#include "board/levels/TablesService.h"
#include "board/saves/GameSaveService.h"
#include "events/activities/ActivityService.h"
#include "events/activities/NpcNameService.h"
#include "events/collect/CollectChallengeService.h"
#include "events/daily/DailyChallengeService.h"
#include "events/tour/TreasureTourAssetService.h"
#include "events/tour/TreasureTourGamePlayService.h"
#include "events/tour/TreasureTourService.h"
#include "events/tour/bundles/DownloadBundleService.h"
#include "framework/assets/AssetService.h"
#include "framework/device/ScreenService.h"
#include "framework/prefs/AutoSaveService.h"
#include "framework/prefs/PlayerPrefService.h"
#include "framework/time/SecTickerService.h"
#include "player/audio/AudioService.h"
#include "player/data/FirstRunService.h"
#include "player/data/PropDataService.h"
#include "player/data/SettingsDataService.h"
#include "player/data/StatDataService.h"
#include "player/localization/LocalizationService.h"
#include "player/login/LoginRewardService.h"
#include "player/messages/PopMsgService.h"
#include "player/notifications/NotificationService.h"
#include "player/particles/ParticleSystemService.h"
#include "player/photo/CustomIconService.h"
#include "player/profile/ProfileService.h"
#include "player/quests/DailyQuestService.h"
#include "player/reddot/RedDotService.h"
#include "player/rewards/RwdService.h"
#include "player/themes/ThemeDataService.h"
#include "player/vibration/VibrateService.h"
#include "screens/guide/GuideService.h"
#include "services/ads/ADService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/attribution/AttributionSdkService.h"
#include "services/attribution/AttributionStatusService.h"
#include "services/counter/ForEventService.h"
#include "services/experiments/ExperimentService.h"
#include "ui/shell/UIService.h"

namespace radever {

// The order matters: a service's Init may rely on those above it, and its Start on their Start.
void Entity::Init() {
  // Layouts go in ahead of the first service, so that a service that loads one by name while it
  // starts can find it. What is handed over are functions, not finished drafts. The splash's own
  // layout is not among them, because App builds it directly, before this line runs. A new service
  // goes below whatever it leans on: one whose Init reads preferences and tables belongs after row
  // 03 at the earliest, one that also needs localization after row 25. The row numbers are
  // comments only, without effect.
  RegisterTemplates(Catalogue::Current());

  /* 01 */ RegisterService<IPrefService, PlayerPrefService>();
  /* 02 */ RegisterService<IAssetService, AssetService>();
  /* 03 */ RegisterService<ITablesService, TablesService>();
  /* 04 */ RegisterService<IUIService, UIService>();
  /* 05 */ RegisterService<IFirstRunService, FirstRunService>();
  /* 06 */ RegisterService<IAnalyticsService, AnalyticsService>();
  /* 07 */ RegisterService<ISecTickerService, SecTickerService>();
  /* 08 */ RegisterService<INpcNameService, NpcNameService>();
  /* 09 */ RegisterService<IScreenService, ScreenService>();
  /* 10 */ RegisterService<IAttributionSdkService, AttributionSdkService>();
  /* 11 */ RegisterService<IDownloadBundleService, DownloadBundleService>();
  /* 12 */ RegisterService<IAutoSaveService, AutoSaveService>();
  /* 13 */ RegisterService<IBoardDataService, BoardDataService>();
  /* 14 */ RegisterService<INormalLevelService, NormalLevelService>();
  /* 15 */ RegisterService<IDailyChallengeService, DailyChallengeService>();
  /* 16 */ RegisterService<IGameSaveService, GameSaveService>();
  /* 17 */ RegisterService<ISettingsDataService, SettingsDataService>();
  /* 18 */ RegisterService<IPropDataService, PropDataService>();
  /* 19 */ RegisterService<IStatDataService, StatDataService>();
  /* 20 */ RegisterService<IThemeDataService, ThemeDataService>();
  /* 21 */ RegisterService<IGameScoreService, GameScoreService>();
  /* 22 */ RegisterService<IForEventService, ForEventService>();
  /* 23 */ RegisterService<ICustomIconPickerService, CustomIconService>();
  /* 24 */ RegisterService<IGameService, GameService>();
  /* 25 */ RegisterService<ILocalizationService, LocalizationService>();
  /* 26 */ RegisterService<IExperimentService, ExperimentService>();
  /* 27 */ RegisterService<IADService, ADService>();
  /* 28 */ RegisterService<IVibrateService, VibrateService>();
  /* 29 */ RegisterService<IAudioService, AudioService>();
  /* 30 */ RegisterService<IRedDotService, RedDotService>();
  /* 31 */ RegisterService<IRwdService, RwdService>();
  /* 32 */ RegisterService<IProfileService, ProfileService>();
  /* 33 */ RegisterService<IActivityService, ActivityService>();
  /* 34 */ RegisterService<IGuideService, GuideService>();
  /* 35 */ RegisterService<IParticleSystemService, ParticleSystemService>();
  /* 36 */ RegisterService<INotificationService, NotificationService>();
  /* 37 */ RegisterService<ICollectChallengeService, CollectChallengeService>();
  /* 38 */ RegisterService<ITreasureTourService, TreasureTourService>();
  /* 39 */ RegisterService<ITreasureTourGamePlayService, TreasureTourGamePlayService>();
  /* 40 */ RegisterService<ITreasureTourAssetService, TreasureTourAssetService>();
  /* 41 */ RegisterService<IAttributionStatusService, AttributionStatusService>();
  /* 42 */ RegisterService<IPopMsgService, PopMsgService>();
  /* 43 */ RegisterService<IDailyQuestService, DailyQuestService>();
  /* 44 */ RegisterService<ILoginRewardService, LoginRewardService>();
}

}  // namespace radever
