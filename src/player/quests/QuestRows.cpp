/*
 * Draws a quest as a row in two ways: the panel's row is redrawn for whichever phase is chosen,
 * while the toast's row plays once from empty to full. Both fill the same widgets and share the
 * tile picture. A toast row needs `Init` before `PlayAnim`, which counts up to the target stored
 * there.
 */
#include "player/quests/QuestRows.h"

#include <fmt/core.h>

#include "board/view/ImgTile.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"
#include "player/quests/QuestKinds.h"
#include "player/themes/IThemeDataService.h"
#include "screens/flow/FlowEvents.h"
#include "ui/widgets/ProgressBars.h"

namespace radever {
namespace {

constexpr auto OpenColor = "#7E3713";
constexpr auto ReachedColor = "#23866A";
constexpr float StepDuration = 0.5f;

}  // namespace

void QuestRow::ShowTileOf(const QuestBase& quest) {
  const auto* pairing = dynamic_cast<const QuestTargetRadever*>(&quest);
  imgTile->SetActive(pairing != nullptr);
  if (!pairing) return;
  const auto& themes = GetService<IThemeDataService>();
  imgTile->Set(themes.GetTileFont(pairing->TypeId()), themes.GetTileBack(pairing->TypeId()));
}

void QuestUIItem::OnCreate() { btnGoto->onClick.Add(this, &QuestUIItem::OnGotoClick); }

// Changes only the tile. The words, bar and count follow with the next assignment of the phase, so
// the panel hands out the quests first and selects the phase afterwards.
void QuestUIItem::UpdateQuest(Quest shown) {
  quest = std::move(shown);
  ShowTileOf(*quest);
}

void QuestUIItem::UpdateUI(int phase) {
  // The panel binds its rows to the phase before it has quests to give them.
  if (!quest) return;
  const int target = quest->GetTarget(phase);
  // Progress runs on across phases, so it is capped: 7 shows as 6/6 under a target of 6, but as
  // 7/8 under a target of 8.
  const int progress = std::min(quest->Progress(), target);
  const bool reached = progress == target;
  txtDesc->SetText(quest->GetDescription(phase));
  progressBar->SetProgress(static_cast<float>(progress) / static_cast<float>(target));
  txtProgress->SetText(fmt::format("{}<color={}>/{}</color>", progress, reached ? ReachedColor : OpenColor, target));
  btnGoto->SetActive(!reached);
  goCheck->SetActive(reached);
}

void QuestUIItem::OnGotoClick() {
  SendEvent(CancelEntryMainEvent{});
  quest->GoTo();
}

void DailyQuestAnimItem::Init(const QuestBase& quest) {
  Node& rect = GetNode();
  // Raised by its own height, from where `PlayAnim` brings it down to 0.
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, rect.Size().y});

  const int phase = GetService<IDailyQuestService>().Phase().Value();
  target = quest.GetTarget(phase);
  txtDesc->SetText(quest.GetDescription(phase));
  ShowTileOf(quest);
  progressBar->SetProgress(0);
  ShowCount(0);
  goCheck->SetScale(0);
}

// Takes three steps of half a second: the drop, the count and the check mark. The callback takes
// no time of its own, so the bar fills while the number climbs.
Sequence DailyQuestAnimItem::PlayAnim() {
  Node& rect = GetNode();
  return Sequence{*this}
      .Append(tween::AnchoredMove(rect, {rect.AnchoredPosition().x, 0}, StepDuration).SetEase(Ease::OutBack))
      .AppendCallback([this] { progressBar->ChangeProgress(1, StepDuration); })
      .Append(tween::Value(*this, 0, target, StepDuration, [this](int count) { ShowCount(count); }))
      .Append(tween::Scale(*goCheck, 1, StepDuration).SetEase(Ease::OutBack));
}

void DailyQuestAnimItem::ShowCount(int count) { txtProgress->SetText(fmt::format("{}/{}", count, target)); }

}  // namespace radever
