/*
 * Drives the running game from panel to panel and calls a visitor at each stop once the screen has
 * settled. Walk stores the language, visitor and screen that the later steps read, then runs the
 * parts in a fixed order. FirstRun starts and stops the game by itself, while MorningPopUps leaves
 * its second start running for the four parts after it. A panel that refuses to close throws and
 * so ends the walk.
 */
#include "screens/ScreenTour.h"

#include <algorithm>

#include "board/commands/StartCommands.h"
#include "events/activities/IActivityService.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/ICollectChallengeService.h"
#include "events/tour/ITreasureTourService.h"
#include "player/localization/ILocalizationService.h"
#include "player/quests/IDailyQuestService.h"
#include "player/quests/QuestBase.h"
#include "screens/flow/LeaveCommands.h"
#include "screens/menu/UIMain.h"
#include "screens/menu/UIProfile.h"
#include "screens/review/UIReview.h"
#include "ui/shell/UIBeforeOpenAd.h"
#include "ui/shell/UILoading.h"

namespace radever {

// The members must be set before FirstRun, because Prepare reads the language and screen and
// Arrive calls the visitor. The size goes into the options as well, so that the next start and the
// window agree.
void ScreenTour::Walk(LanguageEnum walked, const Visit& visitor, const Screen& seenOn) {
  language = walked;
  visit = visitor;
  screen = seenOn;
  options.size = screen.size;
  FirstRun();
  MorningPopUps();
  MenuScreens();
  EventScreens();
  GameScreens();
  ResultScreens();
}

void ScreenTour::FirstRun() {
  Prepare();
  Launch();
  // A first start takes the device's language; this walk speaks its own.
  GetService<ILocalizationService>().Language().SetValue(language);
  Seconds(1);
  Arrive("Splash");
  AwaitPanel("UIGame");
  Arrive("Tutorial");
  Reach("btnSkip", "UISkipConfirm");
  Tap("btnYes");
  AwaitPanel("UIGame");
  Arrive("FirstLevel");
  Stop();
}

// Plays two starts: the first plants progress and is stopped, the second opens two days later and
// meets the pop-ups which that progress causes. The clock is set before each Prepare and start.
void ScreenTour::MorningPopUps() {
  // Sunday: far into the game, with a challenge nearly won and the tour under way.
  options.clock = "2026-03-01T09:00:00";
  Prepare();
  Start();
  GetService<INormalLevelService>().CurrentLevel().SetValue(25);
  auto& challenge = *GetService<ICollectChallengeService>().TryGetCurrentCollectChallengeActivity();
  challenge.Join();
  challenge.playerScore = 100'000;
  // The score was changed on the activity object itself, so it has to be saved before Stop for the
  // next start to find it.
  GetService<IActivityService>().SaveActivity(challenge);
  auto& tour = GetService<ITreasureTourService>();
  tour.WeeksStarted().SetValue({{ITreasureTourService::GetWeek(DateTime::Now()), 1}});
  tour.CurrentLevel().SetValue(18);
  Stop();

  // Tuesday morning greets the player with everything that has happened since.
  options.clock = "2026-03-03T09:00:00";
  Prepare();
  Start();
  UI().ShowUI<UIMain>();
  // Which pop-ups come, and in what order, is left to the game: each is visited under the name
  // found on top. The loop ends early at UIMain; after twelve rounds without it, AwaitPanel below
  // decides.
  for (int popUps = 0; popUps < 12; ++popUps) {
    Seconds(1.5);
    const std::string panel = TopPanel();
    if (panel == "UIMain") break;
    Arrive(panel);
    // Prefers the back button and otherwise taps the first button on offer. A pop-up without
    // buttons makes at(0) throw.
    Tap(CanTap("btnBack") ? "btnBack" : Buttons().at(0));
    // Closing is seen as a change of the top panel's name, so two pop-ups of the same name in a
    // row would count as one that does not close.
    if (!RunUntil([&] { return TopPanel() != panel; })) throw std::runtime_error(panel + " does not close");
  }
  AwaitPanel("UIMain");
}

void ScreenTour::MenuScreens() {
  OpenMenu();
  Arrive("UIMain");
  Reach("BtnMainSettings", "UIMainSettings");
  Reach("btnLanguage", "UILanguage");
  Close();
  Reach("btnH2P", "UIHow2Play");
  Close();
  // The first Close left UILanguage and the second UIHow2Play; this one leaves UIMainSettings
  // itself.
  Close();
  AwaitPanel("UIMain");
  UI().ShowUI<UIProfile>();
  AwaitPanel("UIProfile");
  Arrive("UIProfile");
  Close();
  Reach("BtnTheme", "UITheme");
  Close();
  Reach("BtnQuests", "UIDailyQuests");
  Close();
  AwaitPanel("UIMain");
  // On the menu the back key opens UIQuitConfirm instead of closing anything. Close accepts that,
  // since it only waits for another panel to be on top.
  Close();
  AwaitPanel("UIQuitConfirm");
  Arrive("UIQuitConfirm");
  Close();
}

void ScreenTour::EventScreens() {
  OpenMenu();
  Reach("BtnActivityCollectChallenge", "UICollectChallengeEntry");
  // Joining starts a level; the challenge then has a screen of its own.
  Tap("btnStart");
  AwaitPanel("UIGame");
  OpenMenu();
  Reach("BtnActivityCollectChallenge", "UICollectChallenge");
  Reach("btnHelp", "UICollectChallengeHelp");
  Close();

  OpenMenu();
  Reach("BtnDailyChallenge", "UIDailyChallenge");
  Reach("btnMedals", "UIMedals");

  OpenMenu();
  Reach("BtnTreasureTour", "UITreasureTourMap");
}

void ScreenTour::GameScreens() {
  OpenMenu();
  Reach("btnPlay", "UIGame");
  Reach("BtnInGameSettings", "UIInGameSettings");
  Close();
  AwaitPanel("UIGame");
  Close();
  AwaitPanel("UIBackConfirm");
  Arrive("UIBackConfirm");
  Close();

  // With no hints left, the hint button leads to UIGetADProp.
  GetService<IPropDataService>().Hint().SetValue(0);
  Reach("PropBtnHint", "UIGetADProp");
  Close();

  // The drawing holds four As, placed so that the drag leaves more than one partner for the moved
  // tile and UIMultiPair comes up.
  Open(Draw({"YYZZ", "A.A.", "A...", "..A."}), 30);
  Drag(At(0, 1), At(2, 1));
  AwaitPanel("UIMultiPair");
  Arrive("UIMultiPair");
  Close();

  SendCommand<CmdLose>().Forget();
  AwaitPanel("UILose");
  Arrive("UILose");
}

void ScreenTour::ResultScreens() {
  // The first win after joining the challenge shows the climb in its ranking, and announces a quest met on the way;
  // every fifth win brings a chest.
  Levels().CurrentHardLevel().SetValue(1);
  MeetFirstQuest();
  // Level 32 ends on the plain win panel, while 30 is a multiple of five and goes on from there to
  // UIRwd. The ranking belongs to the first win, so either level may or may not show it, and the
  // wait for btnClose is allowed to run out.
  for (const auto& [level, result] : {std::pair{32, "UINormalWin"}, {30, "UIRwd"}}) {
    Levels().CurrentLevel().SetValue(level);
    Begin<CmdStartNormalLevel>({level});
    player.Win();
    AwaitPanel("UINormalWin");
    if (RunUntil([&] { return CanTap("btnClose"); }, 2)) {
      Arrive("RankUp");
      Tap("btnClose");
    }
    AwaitPanel(result);
    Arrive(result);
    // The quest notice is listed among the overlays, not the panels, so TopPanel and AwaitPanel
    // are no help here.
    const auto toastShown = [&] { return std::ranges::count(State().overlays, "UIDailyQuestsWinPop") > 0; };
    if (RunUntil(toastShown, 3)) Arrive("UIDailyQuestsWinPop");
  }

  Begin<CmdStartDailyChallenge>({DateTime{2026, 3, 2}});
  player.Win();
  AwaitPanel("UIDailyWin");
  Arrive("UIDailyWin");

  Begin<CmdStartTreasureTour>({18});
  player.Win();
  AwaitPanel("UITreasureTourWin");
  Arrive("UITreasureTourWin");

  UI().ShowUI<UIReview>();
  AwaitPanel("UIReview");
  Arrive("UIReview");
  UI().ClearAll();
  UI().ShowUI<UIBeforeOpenAd>();
  Frames(20);
  Arrive("UIBeforeOpenAd");
  UI().ClearAll();
  UI().ShowUI<UILoading>();
  Frames(20);
  Arrive("UILoading");
}

// Works on a copy of the quest's data, so SetData must write it back before OnQuestsChanged is
// called. The progress equals the target of the current phase, but phaseCompleted stays false,
// which leaves the completion for a later win to announce.
void ScreenTour::MeetFirstQuest() {
  auto& quests = GetService<IDailyQuestService>();
  const Quest& quest = quests.Quests().at(0);
  QuestData data = quest->GetData();
  data.progress = quest->GetTarget(quests.Phase().Value());
  data.phaseCompleted = false;
  quest->SetData(data);
  quests.OnQuestsChanged();
}

void ScreenTour::Arrive(const std::string& stop) {
  Seconds(1.2);
  visit(stop);
}

void ScreenTour::Reach(std::string_view button, const std::string& panel) {
  Tap(button);
  AwaitPanel(panel);
  Arrive(panel);
}

// Also waits for the input lock to lift, or the next tap could come while the game still ignores
// input.
void ScreenTour::Close() {
  const std::string panel = TopPanel();
  Back();
  if (!RunUntil([&] { return TopPanel() != panel && !UI().IsLockInput(); })) {
    throw std::runtime_error(panel + " does not close with the back key");
  }
}

// Must run before Launch or Start, since the stored language and background are meant for the
// start that follows.
void ScreenTour::Prepare() {
  Device().Window().Resize(screen.size, screen.safeArea);
  Store().SetInt("Language", static_cast<int>(language));
  Store().SetInt("CurrentBg", screen.background);
}

// Clears whatever is open first, so a part of the walk can begin from any state and need not close
// its last panel.
void ScreenTour::OpenMenu() {
  UI().ClearAll();
  UI().ShowUI<UIMain>();
  AwaitPanel("UIMain");
}

}  // namespace radever
