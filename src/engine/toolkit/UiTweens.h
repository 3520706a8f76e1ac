#pragma once

#include "engine/tween/Tween.h"

namespace radever {

class DrawGroup;
class Drawable;
class Image;

namespace tween {

/// A canvas group.
Tween Fade(DrawGroup& group, float alpha, float duration);
/// An image, a text, a sprite renderer or a line.
Tween Fade(Drawable& drawable, float alpha, float duration);
Tween Tint(Drawable& drawable, Color color, float duration);
Tween Fill(Image& image, float amount, float duration);
Tween SizeDelta(Node& node, Vec2 size, float duration);

}  // namespace tween
}  // namespace radever
