/*
 * Builds tweens for the common properties of drawables, groups, images and nodes, each by handing
 * a getter, a setter and an end value to `Property`, which wraps them for `To`.
 */
#include "engine/toolkit/UiTweens.h"

#include "engine/render/DrawGroup.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/Image.h"

namespace radever::tween {
namespace {

// `T` is deduced from the getter, the setter and the end value together, so all three must agree
// on exactly one type. The closures refer to the target without owning it.
template <class Target, class T>
Tween Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, float duration) {
  return To(
      target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, end,
      duration);
}

}  // namespace

Tween Fade(DrawGroup& group, float alpha, float duration) {
  return Property(group, &DrawGroup::Alpha, &DrawGroup::SetAlpha, alpha, duration);
}

Tween Fade(Drawable& drawable, float alpha, float duration) {
  return Property(drawable, &Drawable::Alpha, &Drawable::SetAlpha, alpha, duration);
}

Tween Tint(Drawable& drawable, Color color, float duration) {
  return Property(drawable, &Drawable::GetColor, &Drawable::SetColor, color, duration);
}

Tween Fill(Image& image, float amount, float duration) {
  return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween SizeDelta(Node& node, Vec2 size, float duration) {
  return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, size, duration);
}

}  // namespace radever::tween
