/*
 * Makes sprites as handles on one shared constant definition, so copies are equal by pointer.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace radever {

Sprite::Sprite(Definition definition) : definition{std::make_shared<const Definition>(std::move(definition))} {}

Sprite Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot) {
  // Read before the move below empties the pointer.
  const Vec2 extent(texture->Width(), texture->Height());
  return Create(std::move(texture), {0, 0}, extent, pivot);
}

Sprite Sprite::Create(std::shared_ptr<Texture> texture, Vec2 origin, Vec2 extent, Vec2 pivot) {
  return Sprite{{.texture = std::move(texture), .origin = origin, .extent = extent, .size = extent, .pivot = pivot}};
}

// Flips y: origin (10, 20) and extent (30, 40) put point (0, 0) at (10, 60).
Vec2 Sprite::Uv(Vec2 point) const { return Get().origin + Get().extent * Vec2{point.x, 1 - point.y}; }

const Sprite::Definition& Sprite::Get() const {
  static const Definition none;
  return definition ? *definition : none;
}

}  // namespace radever
