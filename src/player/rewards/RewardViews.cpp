/*
 * Fills the pictures and counts of the reward pop-up and runs their animations. Init must come
 * before the animations: OnDouble reads the reward that it stored, and the tour medal's entrance
 * starts from the alpha and scale that it set. The tour medal creates its shine on showing and
 * destroys it on hiding.
 */
#include "player/rewards/RewardViews.h"

#include <fmt/core.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"
#include "events/daily/IDailyChallengeService.h"
#include "player/particles/IParticleSystemService.h"

namespace radever {

void RwdItem::Init(Reward shown) {
  reward = std::move(shown);
  imgIcon->SetSprite(reward->Icon());
  ShowCount(reward->Count());
}

void RwdItem::SetImageScale(float scale) { imgIcon->GetNode().SetScale(scale); }

void RwdItem::ImageSetNativeSize() { imgIcon->SetNativeSize(); }

Task<> RwdItem::OnDouble() {
  Node& count = txtCount->GetNode();
  co_await Sequence{*this}
      .Append(tween::Scale(count, 0.8f, 0.1f))
      .AppendCallback([this] { ShowCount(2 * reward->Count()); })
      .Append(tween::Scale(count, 1, 0.2f).SetEase(Ease::OutBack));
}

void RwdItem::ShowCount(int count) { txtCount->SetText(fmt::format("×{}", count)); }

void RwdDailyChallengeMedal::Init(int month) {
  img->SetSprite(GetService<IDailyChallengeService>().GetMedalSprite(month));
}

void RwdTreasureTourMedal::Init(Sprite sprite, bool animated) {
  img->SetSprite(std::move(sprite));
  img->SetNativeSize();
  img->SetColor(Color::White().WithAlpha(animated ? 0 : 1));
  // Starting at three times its size, the medal shrinks to 1 as it fades in, which gives the
  // stamping effect.
  img->GetNode().SetScale(animated ? 3 : 1);
}

Task<> RwdTreasureTourMedal::OnShowAsync() {
  ps = AddShineBehind(img->GetNode(), GetService<IParticleSystemService>().CreateParticle("tt_medal"));
  return FadeAndScaleTo(1);
}

Task<> RwdTreasureTourMedal::OnHideAsync() {
  if (ps) ps->Destroy();
  return FadeAndScaleTo(0);
}

Task<> RwdTreasureTourMedal::FadeAndScaleTo(float value) {
  return WhenAll(tween::Fade(*img, value, 0.2f), tween::Scale(img->GetNode(), value, 0.2f));
}

Node& AddShineBehind(Node& picture, ParticleSystem& shine) {
  Node& node = shine.GetNode();
  node.SetParent(&picture);
  node.SetLocalPosition(Vec3{});
  node.SetScale(1);
  // Sorting goes by the picture's own canvas: at order 10 the shine is put below it at 9.
  const SortKey key = DrawState::Of(picture).key;
  SetSortingBelow(node, key.layer, key.order - 1);
  shine.Play();
  return node;
}

}  // namespace radever
