/*
 * Fills the pop-up with one view for each reward and plays its fades. Init and Exhibit both lead
 * to Fill, which drops the old views, sets the texts and buttons, and then makes and lays out the
 * new views. rwdItemCaches holds them for the animations until Clear destroys them. A watched ad
 * leads from OnDoubleClick to OnDoubleAdDone, which collects the same rewards again and goes back.
 */
#include "ui/shell/UIRwd.h"

#include <algorithm>

#include "engine/render/Drawable.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"
#include "framework/tween/TweenExtension.h"
#include "player/localization/LocalizedText.h"
#include "player/rewards/RewardKinds.h"
#include "player/rewards/RewardViews.h"
#include "services/ads/IADService.h"

namespace radever {
namespace {

template <class... Kinds>
bool Is(const Reward& reward) {
  return (dynamic_cast<const Kinds*>(reward.get()) || ...);
}

/// Starts an animation on every view of one kind and waits for them all.
template <class View>
Task<> AnimateAll(const std::vector<Ref<Node>>& views, Task<> (View::*animation)()) {
  std::vector<Task<>> running;
  for (const auto& node : views) {
    // Empty references and nodes without this component are passed over, so medals and plain items
    // can share one list.
    if (View* view = node ? node->Get<View>() : nullptr) running.push_back((view->*animation)());
  }
  return WhenAll(std::move(running));
}

}  // namespace

void UIRwd::OnCreate() {
  AbstractUIPanel::OnCreate();
  btnDouble->onClick.Add(this, &UIRwd::OnDoubleClick);
  btnBack->onClick.Add(this, &UIRwd::OnBackClick);
}

void UIRwd::Init(Describe describe, bool canDouble, bool animate, Rewards rewards) {
  SetReceived(true);
  Fill(std::move(describe), canDouble, animate, std::move(rewards));
}

void UIRwd::Exhibit(std::string caption, Rewards rewards) {
  UI().ShowUI<UIRwd>([caption = std::move(caption), rewards = std::move(rewards)](UIRwd& popUp) {
    // Exhibit clears the congratulations here because a panel that Init filled earlier would still
    // show them.
    popUp.SetReceived(false);
    popUp.Fill([caption](float, const Rewards&) { return caption; }, /*canDouble=*/false, /*animate=*/false, rewards);
  });
}

void UIRwd::SetReceived(bool received) {
  goCongratulations->SetActive(received);
  txtBack->SetKey(received ? "collect" : "ok");
}

void UIRwd::Fill(Describe describe, bool canDouble, bool animate, Rewards rewards) {
  Clear();
  descFunc = std::move(describe);
  rwds = std::move(rewards);
  animated = animate;
  // Each filling allows one doubling of its own.
  doubled = false;

  txtDesc->SetActive(descFunc != nullptr);
  // Reads descFunc and rwds, so both must be set by now.
  ShowDescription(1);
  btnDouble->SetActive(canDouble);
  blockerCanvas->SetOverrideSorting(true);
  blockerCanvas->SetSortingLayer(SortingLayer::UI);
  // Leaves one order free between the blocker and the panel for the plain views: with the panel at
  // 10, the blocker is at 8 and AddView puts them at 9.
  blockerCanvas->SetSortingOrder(OrderInLayer() - 2);

  for (const Reward& reward : rwds) AddView(reward);
  // The banner is hidden when all rewards are tour medals, and also for an empty list, of which
  // all_of is true.
  goLightBanner->SetActive(!std::ranges::all_of(rwds, Is<TreasureTourMedalRwd>));
  // Has to come before the next line, which copies the position that the row gets from this
  // layout.
  layout::RebuildNow(*layoutGroup);
  goLightBanner->SetPosition(rwdItemParent->Position());
}

void UIRwd::ShowDescription(float multiplier) { txtDesc->SetText(descFunc ? descFunc(multiplier, rwds) : ""); }

void UIRwd::AddView(const Reward& reward) {
  if (Is<TreasureTourMedalRwd>(reward)) {
    auto& medal = Instantiate<RwdTreasureTourMedal>(rwdTreasureTourMedalTemplate, rwdItemParent);
    medal.Init(reward->Icon(), animated);
    rwdItemCaches.emplace_back(medal.GetNode());
  } else {
    Node& view = MakePlainView(reward);
    SetSortingBelow(view, SortingLayer::UI, OrderInLayer() - 1);
    rwdItemCaches.emplace_back(view);
  }
}

Node& UIRwd::MakePlainView(const Reward& reward) {
  if (const auto* monthly = dynamic_cast<const DailyChallengeMedalRwd*>(reward.get())) {
    auto& medal = Instantiate<RwdDailyChallengeMedal>(dailyChallengeMedalTemplate, rwdItemParent);
    medal.Init(monthly->month);
    return medal.GetNode();
  }
  auto& item = Instantiate<RwdItem>(rwdItemTemplate, rwdItemParent);
  item.Init(reward);
  if (Is<LoginThemeBackgroundRwd, LoginThemeFontRwd>(reward)) {
    item.SetImageScale(0.75f);
    item.ImageSetNativeSize();
  }
  return item.GetNode();
}

void UIRwd::Clear() {
  // At once, or the old views would take up room in the layout of the new ones.
  for (const auto& view : std::exchange(rwdItemCaches, {})) {
    if (view) view->DestroyNow();
  }
}

Task<> UIRwd::OnAnimationIn() {
  // OnAnimationOut leaves this at 0, so a panel shown again would stay invisible. The fade itself
  // runs on the two inner groups.
  GetCanvasGroup().SetAlpha(1);
  cgPanel->SetAlpha(0);
  cgBlocker->SetAlpha(0);
  const Sequence fade = Sequence{*this}.Append(tween::Fade(*cgBlocker, 1, 0.3f)).Join(tween::Fade(*cgPanel, 1, 0.3f));
  co_await WhenAll(TweenExtension::WaitForTweenCompletionAsync(fade),
                   animated ? AnimateAll(rwdItemCaches, &RwdTreasureTourMedal::OnShowAsync) : Task<>{});
}

Task<> UIRwd::OnAnimationOut() {
  for (auto* effect : rwdItemParent->GetAllInChildren<WorldDrawable>()) effect->SetActive(false);
  // The blocker starts 0.2 s late and takes 0.3 s, so it ends together with the panel's 0.5 s
  // fade.
  const Sequence fade =
      Sequence{*this}.Append(tween::Fade(*cgPanel, 0, 0.5f)).Insert(0.2f, tween::Fade(*cgBlocker, 0, 0.3f));
  co_await WhenAll(TweenExtension::WaitForTweenCompletionAsync(fade),
                   animated ? AnimateAll(rwdItemCaches, &RwdTreasureTourMedal::OnHideAsync) : Task<>{});
  GetCanvasGroup().SetAlpha(0);
  // Only now, since the medals' hiding animation above still needs the views.
  Clear();
}

void UIRwd::OnDoubleClick() {
  if (doubled) return;
  const auto onAdEnded = [this](bool watched) {
    if (watched) OnDoubleAdDone().Forget();
  };
  GetService<IADService>().ShowReward({this, onAdEnded}, doubleAdWhere);
}

Task<> UIRwd::OnDoubleAdDone() {
  // Set before the first await, so that if two ads were started before either ended, the second
  // one grants nothing.
  if (std::exchange(doubled, true)) co_return;
  ShowDescription(2);
  // Done ahead of the animation, so that the grant does not depend on the panel lasting until its
  // end.
  Collect(rwds);
  {
    // The block ends the lock before the panel goes back.
    const auto lock = UI().GetLockInputScope();
    co_await AnimateAll(rwdItemCaches, &RwdItem::OnDouble);
    co_await Delay(300ms);
  }
  // The player may have closed it while the ad was starting; going back again would close the screen below.
  if (UI().CurrentUIPanel() == this) co_await UI().BackAsync();
}

}  // namespace radever
