/*
 * Changes what images show by swapping sprites, tints and materials. The shine and the scrolling
 * texture both work by handing the image a new material with another offset, so a moving effect
 * does this at every step. Tweens are kept or tagged with their component, so that they can be
 * stopped later.
 */
#include "ui/widgets/ImageEffects.h"

#include "engine/render/Material.h"
#include "engine/toolkit/Control.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/ScrollRect.h"
#include "engine/toolkit/UiTweens.h"

namespace radever {
namespace {

/// From -1, before the image, to 1, past it.
void PlaceShine(Image& image, float offset) {
  Material material{Material::Sweep};
  material.SetFloat("_SweepOffset", offset);
  image.SetMaterial(std::move(material));
}

Tween Sweep(Image& image, float duration) {
  PlaceShine(image, -1);
  return tween::Value(image, -1.f, 1.f, duration, [&image](float offset) { PlaceShine(image, offset); });
}

}  // namespace

void AsyncImg::ShowLoadingIcon() {
  auto& img = GetNode().Require<Image>();
  // A fade still running would go on tinting the image towards white and undo the clear colour set
  // below.
  fade.Kill();
  img.SetSprite({});
  img.SetColor(Color::Clear());
  goLoading->SetActive(true);
}

Task<bool> AsyncImg::SetSpriteAsync(Task<Sprite> sprite, bool fadeIn) {
  return RevealOnArrival(this, std::move(sprite), fadeIn ? 0.2f : 0);
}

// Not a member, which would be cancelled with its component instead of answering.
Task<bool> AsyncImg::RevealOnArrival(Ref<AsyncImg> target, Task<Sprite> arrival, float fadeTime) {
  const Sprite sprite = co_await arrival;
  // The component may have gone during the wait, so the reference is tested before anything is
  // reached through it.
  if (!target || !sprite) co_return false;
  target->Reveal(sprite, fadeTime);
  co_return true;
}

void AsyncImg::Reveal(const Sprite& sprite, float fadeTime) {
  auto& img = GetNode().Require<Image>();
  fade.Kill();
  goLoading->SetActive(false);
  img.SetSprite(sprite);
  img.SetColor(fadeTime > 0 ? Color::Clear() : Color::White());
  if (fadeTime > 0) fade = tween::Tint(img, Color::White(), fadeTime).SetId(this);
}

void AutoSweep::OnEnable() {
  Sequence{*this}.Append(Sweep(GetNode().Require<Image>(), 1)).AppendInterval(2).SetLoops(Forever).SetId(this);
}

bool SweepBtn::Interactable() const { return GetNode().Require<Control>().Interactable(); }

void SweepBtn::OnCreate() { PlaceShine(*imgSweep, -1); }

void SweepBtn::OnPointerDown(const PointerEvent&) {
  if (Interactable()) Sweep(*imgSweep, 0.4f).SetId(this);
}

// Sets the material at once, because OnUpdate does so only when the offset moves away from its
// present value, which starts at zero.
void ImageUVScrollBaseOnScrollRect::OnCreate() { Scroll({}); }

void ImageUVScrollBaseOnScrollRect::OnUpdate() {
  if (!baseOn || !baseOn->content) return;
  // With the default ratio and direction, content at y = 1000 gives an offset of (0, -0.01).
  const Vec2 wanted = baseOn->content->AnchoredPosition() * ratio * direction;
  if (wanted != offset) Scroll(wanted);
}

void ImageUVScrollBaseOnScrollRect::Scroll(Vec2 to) {
  offset = to;
  Material material{Material::Scroll};
  material.SetTextureOffset("_MainTex", offset);
  GetNode().Require<Image>().SetMaterial(std::move(material));
}

void StarCtrl::SetStar(bool on) { GetNode().Require<Image>().SetSprite(on ? starOn : starOff); }

void StarsCtrl::SetStars(int count) {
  // A count of 2 lights indices 0 and 1; a count of 0 or less lights none, and one beyond the last
  // star lights them all.
  for (int index = 0; StarCtrl * star : stars) star->SetStar(index++ < count);
}

}  // namespace radever
