#include "screens/guide/GuidePage.h"

#include "engine/Engine.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"
#include "ui/panels/IUIService.h"

namespace radever {

class UISkipConfirm;

namespace {
constexpr float Beat = 0.3f;
constexpr Vec2 TextDrop{0, 200};
}  // namespace

void GuidePage::OnCreate() {
  btnSkip->onClick.Add(this, &GuidePage::OnSkipClick);
  Clear();
}

void GuidePage::OnSkipClick() { GetService<IUIService>().ShowUI<UISkipConfirm>(); }

void GuidePage::Clear() {
  for (Node* part : {goTextBlock, goTextBlock2, goFinger, &cgBlocker->GetNode(), goProgress, &btnSkip->GetNode()})
    part->SetActive(false);
  ClearCache();
}

void GuidePage::ClearCache() {
  for (Node& child : customRoot->Children()) child.Destroy();
  arrowCache.clear();
}

void GuidePage::ShowSkipButton() { btnSkip->SetActive(true); }

void GuidePage::UpdateProgress(const std::string& text) {
  goProgress->SetActive(true);
  goProgress->GetInChildren<Text>()->SetText(text);
}

Task<> GuidePage::ShowText(Node* block, std::string text, Rect rect, Vec2 anchorMin, Vec2 anchorMax, float duration) {
  tween::Kill(block);
  auto& group = block->GetOrAdd<CanvasGroup>();
  group.SetAlpha(0);
  block->GetInChildren<Text>()->SetText(std::move(text));
  block->SetAnchors(anchorMin, anchorMax);
  block->SetAnchoredPosition(rect.min + TextDrop);
  block->SetSizeDelta(rect.size);
  block->SetScale(1);
  block->SetActive(true);
  co_await Sequence{*this}
      .Append(tween::AnchoredMove(*block, rect.min, duration))
      .Join(tween::Fade(group, 1, duration))
      .SetId(block);
}

Task<> GuidePage::HideText(Node* block, float duration) {
  tween::Kill(block);
  co_await tween::Scale(*block, 0, duration).SetEase(Ease::InBack);
  block->SetActive(false);
}

Task<> GuidePage::ShowBlocker() {
  cgBlocker->SetAlpha(0);
  cgBlocker->SetBlocksRaycasts(true);
  cgBlocker->SetActive(true);
  tween::Fade(*cgBlocker, 1, Beat);
  co_await NextFrame();
}

Task<> GuidePage::HideBlocker() {
  co_await tween::Fade(*cgBlocker, 0, Beat);
  cgBlocker->SetBlocksRaycasts(false);
  cgBlocker->SetActive(false);
}

Task<> GuidePage::ShowFinger(Vec2 point) {
  goFinger->SetPosition(OnPage(point));
  goFinger->SetScale(0);
  goFinger->SetActive(true);
  co_await tween::Scale(*goFinger, 1, Beat).SetEase(Ease::OutBack);
}

Task<> GuidePage::MoveFinger(Vec2 point) {
  co_await tween::Move(*goFinger, OnPage(point), Beat).SetEase(Ease::OutBack);
}

Task<> GuidePage::HideFinger() {
  co_await tween::Scale(*goFinger, 0, Beat).SetEase(Ease::InBack);
  goFinger->SetActive(false);
}

Task<> GuidePage::ShowArrowCo(std::vector<Vec2> points) {
  if (points.empty()) co_return;
  const Sequence together{*this};
  for (const Vec2 point : points) {
    Node& arrow = *arrowCache.emplace_back(CopyItem(arrowTemplate, point));
    arrow.SetScale(0);
    together.Join(tween::Scale(arrow, 1, Beat).SetEase(Ease::OutBack));
  }
  co_await together;
}

Task<> GuidePage::HideAllArrow() {
  const Sequence together{*this};
  for (const Ref<Node>& arrow : arrowCache) together.Join(tween::Scale(*arrow, 0, 0.1f).SetEase(Ease::InBack));
  co_await together;
  arrowCache.clear();
}

Wait GuidePage::WaitForAnyClick(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return CurrentInput().pointerWentDown && condition(); });
}

Node& GuidePage::CopyItem(const Template& item, Vec2 point) {
  Node& copy = Instantiate(item, customRoot);
  copy.SetPosition(OnPage(point));
  return copy;
}

}  // namespace radever
