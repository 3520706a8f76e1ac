/*
 * Animates things that open when earned: a chest swaps its picture as it springs up, a gift box
 * lifts its lid and a medal turns from grey to full colour. `Play` and `Hide` leave scale, picture
 * or position changed, and `Init` puts them back, so it has to run before an object is used again.
 * Chests and gift boxes hang their sound and particles into the sequence as a callback, which ties
 * them to the moment of opening.
 */
#include "player/rewards/ChestAnim.h"

#include "engine/toolkit/Image.h"
#include "engine/toolkit/UiTweens.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "player/audio/IAudioService.h"
#include "player/particles/IParticleSystemService.h"

namespace radever {

namespace {

Tween Shrink(Node& node) { return tween::Scale(node, 0, 0.3f).SetEase(Ease::InBack); }

}  // namespace

Tween ChestAnim::Hide() { return Shrink(GetNode()); }

void ChestAnim::Burst(AudioKey sound) {
  GetService<IAudioService>().PlaySfx(sound);
  const Vec3 mouth = GetNode().Position() + Vec3{0, 0.25f, 0};
  for (const auto effect : {"chest_0", "chest_1"}) GetService<IParticleSystemService>().QueueParticle(effect, mouth);
}

void NormalChestAnim::Init() {
  img->GetNode().SetScale(1);
  img->SetSprite(closedSprite);
}

// The crouch takes 0.3 s and the return 0.2 s, so the picture changes at 0.5 s, just before the
// chest stretches beyond its size.
Sequence NormalChestAnim::Play() {
  Node& chest = GetNode();
  return Sequence{*this}
      .Append(tween::Scale(chest, {0.8f, 0.5f}, 0.3f))
      .Append(tween::Scale(chest, 1, 0.2f))
      .AppendCallback([this] {
        Burst(AudioKey::chest_open);
        img->SetSprite(openSprite);
      })
      .Append(tween::Scale(chest, {1.2f, 1.5f}, 0.2f))
      .Append(tween::Scale(chest, 1, 0.3f));
}

void NormalChestAnim::ShowOpen() {
  // Restores the scale that an earlier `Hide` took to 0. The closed picture it also sets is
  // replaced at once.
  Init();
  img->SetSprite(openSprite);
}

// Shrinks the picture's node, since that is the one whose scale `Init` restores.
Tween NormalChestAnim::Hide() { return Shrink(img->GetNode()); }

// An anchored position, unlike a local one, stays right when the screen changes shape.
void NormalGiftAnim::OnCreate() { originLocalPos = GetNode().AnchoredPosition(); }

void NormalGiftAnim::Init() {
  rtTop->SetLocalPosition(Vec2{0, lid.closed});
  GetNode().SetScale(1);
  // `GiftChestAnim::Play` moves the box away from here, so a replay has to start from the
  // remembered place.
  GetNode().SetAnchoredPosition(originLocalPos);
  SetActive(true);
}

Sequence NormalGiftAnim::Play() { return AppendOpening(Sequence{*this}); }

// Takes a sequence so that a subclass can put steps in front: the larger box moves for 0.5 s, and
// only then do the burst and the lid follow.
Sequence NormalGiftAnim::AppendOpening(const Sequence& sequence) {
  return sequence.AppendCallback([this] { Burst(AudioKey::gift); }).Append(tween::LocalMoveY(*rtTop, lid.open, 0.4f));
}

Sequence GiftChestAnim::Play() { return AppendOpening(Sequence{*this}.Append(tween::LocalMove(GetNode(), {}, 0.5f))); }

void DailyChallengeGiftAnim::SetGift(ChestType type) {
  // `at` throws for a type beyond the three sprites instead of reading past the array.
  imgTop->SetSprite(topSprites.at(static_cast<size_t>(type)));
  imgBottom->SetSprite(bottomSprites.at(static_cast<size_t>(type)));
}

void MedalChestAnim::SetType(int id) {
  const auto& week = GetService<ITreasureTourAssetService>().CurrentAssets().Value();
  // No week, a negative id or one past the last medal all give an empty sprite. With five medals,
  // the ids 0 to 4 show one.
  const Sprite medal = week && id >= 0 && id < std::ssize(week->medals) ? week->medals[id] : Sprite{};
  img->SetSprite(medal);
  img->SetNativeSize();
  // Without a sprite an image would fill its rectangle.
  img->SetEnabled(static_cast<bool>(medal));
}

void MedalChestAnim::Init() {
  GetNode().SetScale(1);
  img->SetColor({0.5f, 0.5f, 0.5f});
}

// The tint is inserted at 0 and not appended, so it runs alongside the scaling and ends at 0.3 s
// of 0.4 s.
Sequence MedalChestAnim::Play() {
  Node& medal = GetNode();
  return Sequence{*this}
      .Append(tween::Scale(medal, 0.8f, 0.1f))
      .Append(tween::Scale(medal, 1.2f, 0.2f))
      .Append(tween::Scale(medal, 1, 0.1f))
      .Insert(0, tween::Tint(*img, Color::White(), 0.3f));
}

void ChestUI::SetState(bool open) {
  goOpen->SetActive(open);
  goClose->SetActive(!open);
}

}  // namespace radever
