/*
 * Shows a chest's rewards in a bubble by way of an event. The pressed icon sends its world
 * position with its rewards, and the bubble, which knows no icon, rebuilds its items and opens at
 * that point. The bubble stays inactive between showings, and the next pointer press hides it.
 */
#include "events/collect/DetailedRewards.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Layout.h"
#include "player/rewards/RewardViews.h"
#include "ui/kit/Kit.h"

namespace radever {

void DetailedRewardsTrigger::OnCreate() { btn->onClick.Add(this, &DetailedRewardsTrigger::OnClick); }

// The icon is shown even when there are no rewards, but a press on it then sends nothing.
void DetailedRewardsTrigger::SetData(Sprite icon, Rewards rwds) {
  rewards = std::move(rwds);
  img->SetSprite(std::move(icon));
  img->SetNativeSize();
  SetActive(true);
}

void DetailedRewardsTrigger::OnClick() {
  if (!rewards.empty()) SendEvent(DetailedRewardsEvent{img->GetNode().Position(), rewards});
}

void DetailedRewards::OnCreate() {
  // It listens even while hidden, since Open is what makes it active again.
  RegisterEvent(this, &DetailedRewards::Open);
  SetActive(false);
}

void DetailedRewards::OnUpdate() {
  if (CurrentInput().pointerWentDown) SetActive(false);
}

void DetailedRewards::Open(const DetailedRewardsEvent& event) {
  // An opening still under way would go on scaling the content against the new one.
  opening.Kill();
  // The list is emptied as the old items go, so it holds no pointers to destroyed nodes.
  for (Node* item : std::exchange(items, {})) item->DestroyNow();

  // The pivot and the tail share this fraction of the width, so the tail stays at the icon while
  // the bubble grows mostly to the left. One reward gives 2/3, four give 5/6. The pivot's height
  // of 1.2 lies above the top edge, so the bubble hangs a fifth of its height below the icon.
  const float tip = 1 - 1.f / (event.rewards.size() + 2);
  content->SetPivot({tip, 1.2f});
  content->SetPosition(event.position);
  tail->SetAnchors({tip, 1}, {tip, 1});
  SetActive(true);

  // Near the bottom of the screen the bubble is turned over to open upwards, and its items are turned back.
  const Rect view = Camera::WorldView();
  // A negative height mirrors the bubble about its pivot. In a view from -10 to 10 the limit is
  // -5, so an icon at -6 gets its bubble above it.
  const Vec2 scale{1, event.position.y > view.min.y + view.size.y / 4 ? 1 : -1};
  for (const Reward& reward : event.rewards) {
    auto& item = Instantiate<RwdItem>(rwdItemTemplate, content);
    item.Init(reward);
    item.GetNode().SetScale(scale);
    items.push_back(&item.GetNode());
  }
  content->SetScale(0);
  opening = tween::Scale(*content, scale, 0.2f).SetEase(Ease::OutBack);
}

Draft DetailedRewardsTriggerLayout() {
  const Draft root = kit::Pressable("DetailedRewardsTrigger", Draft{}.Size(120, 110));
  auto& trigger = root.Add<DetailedRewardsTrigger>();
  return root.Bind(trigger.btn).Child(kit::Picture({}).Scaled(0.92f).Bind(trigger.img));
}

Draft DetailedRewardsLayout() {
  const Draft root{"DetailedRewards"};
  auto& preview = root.Add<DetailedRewards>();
  preview.rwdItemTemplate = [] { return RwdItemLayout({.size = 170, .shine = false}); };
  // Were the tail part of the layout, it would take a slot in the row like a reward.
  const Draft tail = kit::Picture("bubble_tail").With<LayoutElement>({.ignoreLayout = true}).Rotated(180);
  return root.Child(kit::Plate("bubble", {})
                        .With<HorizontalLayoutGroup>({.spacing = 8, .padding = {34, 24, 34, 36}})
                        .With<ContentSizeFitter>({.width = true, .height = true})
                        .Bind(preview.content)
                        .Child(tail.At(0, 2).Bind(preview.tail)));
}

}  // namespace radever
