/*
 * Builds a sprite's mesh around its pivot, and marks it dirty only when the sprite differs.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

namespace radever {

SpriteRenderer::SpriteRenderer(Options options) : sprite{std::move(options.sprite)}, size{options.size} {
  SetColor(options.color);
}

void SpriteRenderer::SetSprite(Sprite value) {
  if (std::exchange(sprite, value) != value) SetMeshDirty();
}

void SpriteRenderer::BuildMesh(Mesh& mesh) {
  if (!sprite) return;
  const Vec2 extent = size.value_or(sprite.Size());
  // Pivot (0.5, 0.5) and extent (100, 40) start the rectangle at (-50, -20).
  mesh.AddSliced(sprite, {-extent * sprite.Pivot(), extent});
}

}  // namespace radever
