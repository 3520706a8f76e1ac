/*
 * Runs the Daily Challenge's screen and its play button. The panel starts the calendar and leads
 * back to the main screen or on to the medals. The button is tied to the calendar through the
 * service's CurrentDate alone: a new date changes its label, and a tap resumes or starts that
 * date's level.
 */
#include "events/daily/UIDailyChallenge.h"

#include "board/commands/EnterGame.h"
#include "board/commands/StartCommands.h"
#include "board/saves/IGameSaveService.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "events/daily/DailyChallengeCalendar.h"
#include "events/daily/IDailyChallengeService.h"
#include "events/medals/UIMedals.h"
#include "player/audio/IAudioService.h"
#include "player/localization/ILocalizationService.h"
#include "ui/panels/IUIService.h"

namespace radever {

class UIMain;

namespace {

/// The saved Daily game if it is that day's, or null.
SavedGame SaveOf(const ICanGetLocator& asker, DateTime date) {
  const auto save = asker.GetService<IGameSaveService>().HasDailyChallengeSave();
  return save && save->dailyDate == date ? save : nullptr;
}

}  // namespace

void UIDailyChallenge::OnCreate() {
  AbstractUIPanel::OnCreate();
  btnBack->onClick.Add(this, &UIDailyChallenge::OnBack);
  btnMedals->onClick.Add(this, &UIDailyChallenge::OnMedals);
}

Task<> UIDailyChallenge::OnAnimationIn() {
  // The calendar waits for this call to list its months and turn to one, which selects a day and
  // so brings the label up to date.
  calendar->Init();
  co_return;
}

void UIDailyChallenge::OnBack() {
  GetService<IAudioService>().ChangeBgm(AudioKey::bgm).Forget();
  UI().ShowThenClosePrev<UIMain>();
}

void UIDailyChallenge::OnMedals() { UIMedals::Open(UIMedals::DailyChallengePage); }

void BtnDailyPlay::OnCreate() {
  GetNode().Require<Button>().onClick.Add(this, &BtnDailyPlay::OnBtnClick);
  GetService<IDailyChallengeService>().CurrentDate().Register(this, &BtnDailyPlay::UpdateLabel);
}

void BtnDailyPlay::UpdateLabel(const DateTime& date) {
  const bool finished = GetService<IDailyChallengeService>().IsDayFinished(date);
  // A saved game comes before a win: a day that was won and is being replayed says "continue".
  const char* key = SaveOf(*this, date) ? "continue" : finished ? "play_again" : "play";
  txtBtn->SetText(GetService<ILocalizationService>().Get(key));
}

void BtnDailyPlay::OnBtnClick() {
  auto& daily = GetService<IDailyChallengeService>();
  const DateTime selected = daily.CurrentDate().Value();
  // The selected date can be a locked one, since GetClosestUnfinishedDate may hand back the date
  // it was given.
  if (!daily.IsDayUnlocked(selected)) return;
  // The callback holds the service and a copy of the date, not the button, which may be gone when
  // it runs.
  EnterGame(GetService<IUIService>(), [&daily, selected] { LoadDailyChallenge(daily, selected); });
}

void BtnDailyPlay::LoadDailyChallenge(const ICanGetLocator& sender, DateTime selectedDate) {
  // The save is looked up again at this point, and a new level starts just when nothing was
  // resumed.
  if (TryResume(sender, SaveOf(sender, selectedDate))) return;
  sender.SendCommand<CmdStartDailyChallenge>({selectedDate, BuildDelay});
}

}  // namespace radever
