/*
 * Draws three different kinds of quest for each day, restores them from the store and hands out
 * each phase's rewards. RefreshAll compares the stored date with today's and lets LoadQuests
 * either restore the saved records or begin a day. Quests report their counts back through
 * OnQuestsChanged, which saves the whole list before it sends the event. The phase is shared by
 * all quests and selects their targets, so it must be set before completion is judged.
 */
#include "player/quests/DailyQuestService.h"

#include <algorithm>

#include "board/levels/INormalLevelService.h"
#include "engine/core/Random.h"
#include "events/tour/ITreasureTourService.h"
#include "framework/prefs/IPrefService.h"
#include "framework/time/ISecTickerService.h"
#include "player/localization/ILocalizationService.h"
#include "player/quests/QuestKinds.h"
#include "player/rewards/RewardKinds.h"

namespace radever {
namespace {

/// The levels that the week's map must still have for a tour quest to be drawn.
constexpr int TourLevelsNeeded = 8;

// At 22:30 this gives 1:30.
TimeSpan UntilMidnight(DateTime now) { return TimeSpan::FromHours(24) - now.TimeOfDay(); }

bool MakesSense(const QuestData& data) {
  // The range is checked first, so that the conversion to a kind below has a known value.
  if (data.id < 0 || data.id >= QuestTypeCount) return false;
  return QuestType{data.id} != QuestType::TargetRadever || QuestTargetRadever::IsTargetFace(data.typeId);
}

}  // namespace

void DailyQuestService::Init() {
  prefService->Persist(phase, PhaseKey);
  // A stored value outside 0 to 3 is pulled back into range; 3 stays valid, as it marks a finished
  // day.
  phase.SetWithoutInvoke(std::clamp(phase.Value(), 0, PhaseCount));
  GetService<ISecTickerService>().RegisterAndInvoke(this, [this](DateTime now) { onTick(UntilMidnight(now)); });
}

bool DailyQuestService::Unlocked() const { return normalLevelService->FinishedTotalLevel().Value() >= UnlockedLevel; }

bool DailyQuestService::CurrentPhaseDone() const {
  // An empty list also counts as done, so the answer means something only once quests are loaded.
  return std::ranges::all_of(quests, &QuestBase::IsCompletedThisPhase);
}

bool DailyQuestService::RefreshAll() {
  // Leaving before the date is stored lets the first refresh after unlocking begin a day.
  if (!Unlocked()) return false;
  const std::int64_t today = DateTime::Today().Ticks();
  // Any difference counts, so a clock set back also begins a new day.
  const bool newDay = prefService->GetLong(LastLoginDateKey) != today;
  prefService->SetLong(LastLoginDateKey, today);
  LoadQuests(newDay);
  return newDay;
}

void DailyQuestService::LoadQuests(bool newDay) {
  // A screen may still hold the old quests. Without Dispose they would go on counting beside the
  // new ones and trigger saves.
  for (const Quest& quest : std::exchange(quests, {})) quest->Dispose();
  const auto stored = newDay ? std::nullopt : ReadStoredQuests();
  if (!stored) return BeginDay();
  for (const QuestData& data : *stored) quests.push_back(CreateQuestFromData(data));
}

std::optional<std::vector<QuestData>> DailyQuestService::ReadStoredQuests() const {
  auto stored = prefService->GetObject<std::optional<std::vector<QuestData>>>(QuestsKey);
  // One bad record discards the whole list, and LoadQuests then draws a full new set.
  if (stored && !std::ranges::all_of(*stored, MakesSense)) stored.reset();
  return stored;
}

void DailyQuestService::BeginDay() {
  phase.SetValue(0);
  for (const QuestType kind : DrawKinds()) quests.emplace_back(CreateQuestFromId(kind))->OnNewDay();
  OnQuestsChanged();
}

std::vector<QuestType> DailyQuestService::DrawKinds() const {
  // One kind may be taken out of the pool below, so the remaining four must still cover the three
  // picks.
  static_assert(QuestTypeCount - 1 >= QuestsPerDay, "Not enough items in the pool to select from.");
  std::vector<QuestType> pool;
  pool.reserve(QuestTypeCount);
  for (int id = 0; id < QuestTypeCount; ++id) pool.push_back(QuestType{id});
  if (!TourHasRoomForQuest()) std::erase(pool, QuestType::TreasureLevels);
  std::vector<QuestType> drawn;
  for (int pick = 0; pick < QuestsPerDay; ++pick) {
    const auto taken = pool.begin() + Random::Shared().Range(0, static_cast<int>(pool.size()));
    drawn.push_back(*taken);
    // Taking the kind out of the pool prevents duplicates; the picks choose from 5, 4 and 3 kinds,
    // or from 4, 3 and 2 without the tour.
    pool.erase(taken);
  }
  return drawn;
}

bool DailyQuestService::TourHasRoomForQuest() const {
  ITreasureTourService& tour = *treasureTourService;
  if (!tour.Unlocked()) return false;
  const int played = tour.CurrentLevel().Value() - tour.FirstLevel().Value();
  // With 12 nodes, a first level of 101 and a current one of 105, 4 are played and 8 remain, which
  // is just enough. Offline mode skips this count.
  return tour.OfflineMode().Value() || tour.TotalNodeCount() - played >= TourLevelsNeeded;
}

Quest DailyQuestService::CreateQuestFromId(QuestType id) {
  switch (id) {
    case QuestType::TargetRadever: return std::make_shared<QuestTargetRadever>(*this);
    case QuestType::UseProp: return std::make_shared<QuestUseProp>(*this);
    case QuestType::DailyChallenge: return std::make_shared<QuestDailyChallenge>(*this);
    case QuestType::TreasureLevels: return std::make_shared<QuestTreasureLevels>(*this);
    case QuestType::NormalLevels: break;
  }
  // Reached by NormalLevels through its break, so the function returns a quest for any value.
  return std::make_shared<QuestNormalLevels>(*this);
}

Quest DailyQuestService::CreateQuestFromData(const QuestData& data) {
  Quest quest = CreateQuestFromId(QuestType{data.id});
  quest->SetData(data);
  return quest;
}

void DailyQuestService::RemoveQuest(const QuestBase& quest) {
  // Compares addresses, not kinds, so a quest from before a reload isn't found and nothing is
  // removed.
  const auto found = std::ranges::find(quests, &quest, &Quest::get);
  if (found == quests.end()) return;
  (*found)->Dispose();
  quests.erase(found);
}

void DailyQuestService::OnQuestsChanged() {
  std::vector<QuestData> records;
  for (const Quest& quest : quests) records.push_back(quest->GetData());
  prefService->SetObject(QuestsKey, records);
  SendEvent(OnQuestsChangedEvent{});
}

QuestList DailyQuestService::GetCanPopQuests() {
  if (!Unlocked() || AllPhaseDone()) return {};
  QuestList news;
  for (const Quest& quest : quests) {
    // The order matters: the flag is raised only for a quest that has met its target, and its old
    // value keeps a quest from being announced twice.
    if (quest->IsCompletedThisPhase() && !std::exchange(quest->phaseCompleted, true)) news.push_back(quest);
  }
  if (!news.empty()) OnQuestsChanged();
  return news;
}

void DailyQuestService::RefreshPhaseCompleted() {
  // Call this after the phase is raised. A quest at 3 of 3 whose next target is 6 loses its flag
  // here, and can be announced again when it reaches 6.
  for (const Quest& quest : quests) quest->phaseCompleted = quest->IsCompletedThisPhase();
  OnQuestsChanged();
}

Rewards DailyQuestService::GetRewards(int paidPhase) const {
  if (paidPhase < 0 || paidPhase >= PhaseCount) return {};
  // The first phase pays one hint and one shuffle, the later two pay two of each.
  const int count = paidPhase == 0 ? 1 : 2;
  return {std::make_shared<HintRwd>(count), std::make_shared<ShuffleRwd>(count)};
}

std::string DailyQuestService::DailyQuestsReqText(int n) const {
  return GetService<ILocalizationService>().Get("rwd_daily_quest_req", n);
}

void DailyQuestService::RegisterTimer(Handler<TimeSpan> handler) {
  onTick.Add(handler);
  handler(UntilMidnight(DateTime::Now()));
}

}  // namespace radever
