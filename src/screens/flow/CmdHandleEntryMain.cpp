/*
 * Runs the main menu's entry as one coroutine: first it refreshes bundles, activities, quests and
 * the daily login, then it goes through the pop-ups in a fixed order. Each step decides for itself
 * whether its pop-up is due and clears or sets its marker before opening it, so that the next run
 * does not show it again. Execute wraps the sequence, swallows a cancellation and announces the
 * end. A cancel reaches the sequence through the token that the waits are given.
 */
#include "screens/flow/CmdHandleEntryMain.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "events/activities/IActivityService.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/CollectPopUps.h"
#include "events/collect/ICollectChallengeService.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/bundles/BundleCommands.h"
#include "events/tour/weeks/UITreasureTourEnd.h"
#include "platform/Log.h"
#include "player/login/ILoginRewardService.h"
#include "player/quests/IDailyQuestService.h"
#include "screens/flow/FlowEvents.h"
#include "ui/panels/IUIService.h"

namespace radever {

class UIDailyQuests;
class UILoginReward;
class UITreasureTourNewPop;

namespace {

/// Opens a pop-up and lasts until it has been closed. The token ends only the wait: the pop-up stays.
template <class Panel>
Task<> Pop(IUIService& ui, CancellationToken token, OnInit<Panel> onInit = {}) {
  co_await ui.ShowUIAsync<Panel>(std::move(onInit));
  co_await ui.WaitUntilUIHideEnd<Panel>(token);
}

struct PastWeek {
  int week;
  int levels;  ///< Finished during it.
};

/// Forgets every started week but the present one, and answers the first of them.
std::optional<PastWeek> TakePastWeeks(ITreasureTourService& tour) {
  // The map is rebuilt with at most the present week in it. The first other week met is the one
  // reported; further ones are dropped without a word.
  const int thisWeek = ITreasureTourService::GetWeek(DateTime::Now());
  std::optional<PastWeek> first;
  OrderedMap<int, int> kept;
  for (const auto& [week, startLevel] : tour.WeeksStarted().Value()) {
    if (week == thisWeek) {
      kept[week] = startLevel;
    } else if (!first) {
      // Started at level 40 and now at 47 makes 7 levels, or WeekNodeCount if that is less. A
      // current level below the start counts as 0.
      first = {week, std::clamp(tour.CurrentLevel().Value() - startLevel, 0, ITreasureTourService::WeekNodeCount)};
    }
  }
  tour.WeeksStarted().SetValue(kept);
  return first;
}

}  // namespace

void CmdHandleEntryMain::Init() { RegisterEvent<CancelEntryMainEvent>(this, &CmdHandleEntryMain::Cancel); }

void CmdHandleEntryMain::Cancel() {
  // The source dies with its run, so a cancel after the end finds nothing to lock and does
  // nothing.
  if (const auto running = cts.lock()) running->Cancel();
}

Task<> CmdHandleEntryMain::Execute() {
  // The coroutine holds the owning pointer until it ends; the member only watches it, and a newer
  // run takes the member over.
  const auto source = std::make_shared<CancellationSource>();
  cts = source;

  std::exception_ptr failure;
  try {
    co_await RefreshAndPop(source->Token());
  } catch (const Cancelled&) {
    Log::Info("EntryMain被取消");
  } catch (const std::exception&) {
    // Kept until the end event has gone out, so that listeners hear of the end of a failed run
    // too; the caller gets the exception afterwards.
    failure = std::current_exception();
  }
  Log::Info("EntryMain结束");
  SendEvent(EntryMainEndEvent{});
  if (failure) std::rethrow_exception(failure);
}

Task<> CmdHandleEntryMain::RefreshAndPop(CancellationToken token) {
  // Not awaited, so the pop-ups do not wait for the bundles.
  SendCommand<CmdTreasureTourUpdateBundles>().Forget();
  activities->RefreshAll();
  // The refresh tells whether the quests are due to be shown, but their pop-up has its turn only
  // after the others below.
  const bool dailyQuestPopRequired = GetService<IDailyQuestService>().RefreshAll();
  GetService<ILoginRewardService>().RefreshDailyLogin();

  co_await PopLoginReward();
  co_await activities->TryCollectRwds();
  co_await PopTreasureTourEnd(token);
  co_await UpdateCollectChallenge(token);
  if (dailyQuestPopRequired) co_await PopDailyQuests(token);
  co_await PopTreasureTourNewPop(token);
}

Task<> CmdHandleEntryMain::PopLoginReward() {
  auto& login = GetService<ILoginRewardService>();
  if (!login.IsUnlocked() || !login.AnyClaimable() || login.PoppedThisLaunch()) co_return;
  login.SetPoppedThisLaunch(true);
  // With an empty token a cancel does not cut this wait short; it takes effect at a later step
  // that has the run's token.
  co_await Pop<UILoginReward>(*ui, CancellationToken{});
}

Task<> CmdHandleEntryMain::PopTreasureTourEnd(CancellationToken token) {
  // The past weeks are taken before the lock is checked, so they are forgotten even when no pop-up
  // follows.
  const std::optional<PastWeek> past = TakePastWeeks(*tour);
  if (!past || !tour->Unlocked()) co_return;
  co_await Pop<UITreasureTourEnd>(*ui, token, [past](UITreasureTourEnd& end) { end.Init(past->week, past->levels); });
}

Task<> CmdHandleEntryMain::UpdateCollectChallenge(CancellationToken token) {
  auto& challenge = GetService<ICollectChallengeService>();
  auto* activity = challenge.Unlocked() ? challenge.TryGetCurrentCollectChallengeActivity() : nullptr;
  if (!activity) co_return;

  // Runs on each entry with a current activity, also when the pop-up has already been shown or the
  // player has joined.
  activity->UpdateNpcs();
  if (challenge.PoppedThisLaunch() || activity->participated) co_return;
  challenge.SetPoppedThisLaunch(true);
  activities->SaveActivity(*activity);
  // The callback holds a plain pointer, so the activity must still exist when the panel opens.
  co_await Pop<UICollectChallengeEntry>(*ui, token,
                                        [activity](UICollectChallengeEntry& entry) { entry.SetActivity(*activity); });
}

Task<> CmdHandleEntryMain::PopDailyQuests(CancellationToken token) { return Pop<UIDailyQuests>(*ui, token); }

Task<> CmdHandleEntryMain::PopTreasureTourNewPop(CancellationToken token) {
  // The flag holds the number of the week whose pop-up is due. With flag 12 in week 12 the pop-up
  // opens and the flag drops to 0; with flag 12 in week 13 nothing happens.
  if (!tour->Unlocked() || tour->WeekCanPopFlag().Value() != tour->CurrentWeek().Value()) co_return;
  tour->WeekCanPopFlag().SetValue(0);
  co_await Pop<UITreasureTourNewPop>(*ui, token);
}

}  // namespace radever
