/*
 * Builds the mesh of a picture or plain fill within a node's rectangle, and marks it dirty when a
 * setter really changes a value. Populate takes the drawing area from Area, adds quads for the
 * whole of it and, for a filled image, has Crop cut them down to the fill amount. Crop goes over
 * the entire mesh, so quads that were in it before would be cut too.
 */
#include "engine/toolkit/Image.h"

#include <span>

#include "engine/scene/Node.h"
#include "engine/toolkit/Axis.h"

namespace radever {
namespace {

/// Cuts a mesh of upright quads down to a span of one axis.
void Crop(Mesh& mesh, Axis axis, float from, float to) {
  for (size_t first = 0; first + 4 <= mesh.vertices.size(); first += 4) {
    const auto quad = std::span{mesh.vertices}.subspan(first, 4);
    // For a range, minmax returns copies, so both ends keep their old values while the loop below
    // moves the corners.
    const auto [low, high] =
        std::ranges::minmax(quad, {}, [axis](const Vertex& corner) { return corner.position[axis]; });
    const float length = high.position[axis] - low.position[axis];
    for (Vertex& corner : quad) {
      corner.position[axis] = std::clamp(corner.position[axis], from, to);
      // The texture is cut in step with the shape: a quad from 0 to 10 cropped to 0..4 has its far
      // corners at 4 and a share of 0.4. A quad wholly outside collapses onto the nearer edge and
      // draws nothing.
      const float share = length > 0 ? (corner.position[axis] - low.position[axis]) / length : 0;
      corner.uv[axis] = Lerp(low.uv[axis], high.uv[axis], Clamp01(share));
    }
  }
}

}  // namespace

Image::Image() : Image(Options{}) {}

Image::Image(Options options)
    : Graphic(options.color, options.raycastTarget),
      sprite(std::move(options.sprite)),
      type(options.type),
      preserveAspect(options.preserveAspect),
      fillOrigin(options.fillOrigin),
      fillAmount(Clamp01(options.fillAmount)),
      borderScale(options.borderScale) {}

template <class T>
void Image::Change(T& field, T value) {
  if (std::exchange(field, value) != value) SetMeshDirty();
}

void Image::SetSprite(Sprite value) { Change(sprite, std::move(value)); }
void Image::SetType(Type value) { Change(type, value); }
void Image::SetFillOrigin(FillOrigin value) { Change(fillOrigin, value); }
void Image::SetFillAmount(float value) { Change(fillAmount, Clamp01(value)); }

void Image::SetNativeSize() {
  if (!sprite) return;
  Node& node = GetNode();
  // Stretched anchors are drawn together at the pivot's share between them, so 0..1 with a centred
  // pivot becomes 0.5.
  const Vec2 anchor = glm::mix(node.AnchorMin(), node.AnchorMax(), node.Pivot());
  if (node.AnchorMin() != node.AnchorMax()) node.SetAnchors(anchor, anchor);
  node.SetSizeDelta(sprite.Size());
}

void Image::OnCreate() {
  const Node& node = GetNode();
  if (node.AnchorMin() == node.AnchorMax() && node.SizeDelta() == Vec2{}) SetNativeSize();
}

Rect Image::Area() const {
  const Rect rect = GetNode().LocalRect();
  if (!preserveAspect || !sprite) return rect;
  const Vec2 ratio = rect.size / sprite.Size();
  // A 200 by 100 sprite in a 100 by 100 rectangle has the ratios 0.5 and 1; the smaller one gives
  // 100 by 50.
  const Vec2 size = sprite.Size() * std::min(ratio.x, ratio.y);
  return {rect.Center() - size * 0.5f, size};
}

void Image::Populate(Mesh& mesh) {
  const Rect area = Area();
  if (!(area.size.x > 0 && area.size.y > 0)) return;
  if (!sprite) {
    mesh.AddRect(area);
  } else if (type == Type::Simple || preserveAspect) {
    mesh.AddSprite(sprite, area);
  } else {
    mesh.AddSliced(sprite, area, borderScale);
  }
  if (type != Type::Filled) return;

  const Axis axis = fillOrigin == FillOrigin::Left || fillOrigin == FillOrigin::Right ? AxisX : AxisY;
  const bool fromLowEnd = fillOrigin == FillOrigin::Left || fillOrigin == FillOrigin::Bottom;
  // Filled to 0.25 from the right, an area from 0 to 100 keeps 75 to 100.
  const float from = area.min[axis] + (fromLowEnd ? 0 : area.size[axis] * (1 - fillAmount));
  Crop(mesh, axis, from, from + area.size[axis] * fillAmount);
}

}  // namespace radever
