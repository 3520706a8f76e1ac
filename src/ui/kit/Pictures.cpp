/*
 * Builds the image pieces of the kit on two bases: Picture, which keeps a sprite's shape, and
 * Plate, which takes any size. Both turn off raycasts, so a press goes to what lies behind.
 * Ribbons, captions, badges and bars put a label or fill on a plate under a fixed name, by which
 * other code can find it.
 */
#include "ui/kit/Pictures.h"

#include "engine/assets/Catalogue.h"
#include "engine/toolkit/Image.h"
#include "framework/animators/Animators.h"
#include "player/themes/Background.h"
#include "ui/kit/Labels.h"
#include "ui/widgets/FillParent.h"

namespace radever::kit {
namespace {

// Where the diagonal of a square meets the circle inside it, and a little more.
constexpr Vec2 OnTheRim{0.86f, 0.88f};

// An empty address skips the load and gives an empty sprite.
Sprite SpriteOrNone(std::string_view address) { return address.empty() ? Sprite{} : LoadSprite(address); }

Draft Named(std::string_view sprite) { return Draft{std::string{sprite.empty() ? "Picture" : sprite}}; }

}  // namespace

Draft Picture(std::string_view sprite, Vec2 box, Color tint) {
  const Sprite picture = SpriteOrNone(sprite);
  // A zero box means the sprite's own size. Otherwise the shape is kept inside the box: a sprite
  // of 100 by 50 in a box of 68 by 68 shows as 68 by 34.
  return Named(sprite)
      .Size(box == Vec2{} ? picture.Size() : box)
      .With<Image>({.sprite = picture,
                    .color = tint,
                    .type = Image::Type::Simple,
                    .preserveAspect = true,
                    .raycastTarget = false});
}

Draft Plate(std::string_view sprite, Vec2 size, Color tint) {
  return Named(sprite).Size(size).With<Image>({.sprite = SpriteOrNone(sprite), .color = tint, .raycastTarget = false});
}

Draft Backdrop(std::string_view sprite) {
  return Named(sprite)
      .Stretch()
      .With<Image>({.sprite = SpriteOrNone(sprite), .raycastTarget = false})
      .With<AutoFillParentImage>();
}

Draft ThemedBackdrop() { return BackgroundLayout(); }

Draft Rays(float size, Color tint) {
  constexpr float secondsPerTurn = 24;
  // The speed counts turns per second, here 1/24.
  return Picture("rays", {size, size}, tint).With<AutoRotator>({.speed = 1 / secondsPerTurn});
}

Draft Ribbon(std::string key, float width) {
  const Draft title = Label(std::move(key), {.style = Style::Title, .size = 62}).Named("txtTitle");
  // At a width of 760 the title has 544 by 108 units; the larger margin below lifts it above the
  // middle.
  return Plate("ribbon", {width, 160}).Child(title.Stretch({108, 14, 108, 38}));
}

Draft Caption(std::string key, float width) {
  const Draft label = Label(std::move(key), {.style = Style::Light, .size = 32}).Named("txtCaption");
  return Plate("caption", {width, 48}).Anchored(Anchor::Bottom).At(0, -2).Child(label.Stretch(Insets::Sides(10, 0)));
}

Draft Badge() {
  const Draft count = DynamicLabel({.style = Style::Light, .size = 38, .color = Color::White()}).Named("txtBadge");
  return Plate("badge", {68, 68}).Anchored(OnTheRim).Child(count.Stretch(Insets::Sides(6, 0)));
}

Draft RedDot() { return Picture("red_dot").Anchored(OnTheRim); }

Draft BarTrack(const BarOptions& options) {
  constexpr float inset = 4;
  const Vec2 size{options.width, options.height};
  // A track of 820 by 46 holds a fill of 812 by 38, with 4 free on each side. The fill is renamed
  // from its sprite because Bar looks it up as "bar".
  const Draft fill = Plate(std::string{"bar_fill_"} + ToneName(options.tone), size - 2 * inset).Named("bar");
  Draft track = Plate("bar_track", size).Child(fill.Pin(Anchor::Left, inset));
  if (!options.labelled) return track;
  // A height of 46 gives letters of 32.2; a height of 40 would give 28, which Label raises to 30.
  const Draft label = DynamicLabel({.style = Style::Outlined, .size = options.height * 0.7f, .width = options.width});
  return track.Child(label.Named("txtProgress"));
}

}  // namespace radever::kit
