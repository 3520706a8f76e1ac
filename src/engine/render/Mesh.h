#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace radever {

class Sprite;
class Texture;

struct Vertex {
  Vec2 position{};
  Vec2 uv{};  ///< In the texture's pixels from the top left, as `Sprite::Uv` gives it.
  Color color;
  bool tinted = true;  ///< Whether the drawable's colour multiplies it. Its alpha always does.
};

/// Triangles on one texture; without a texture they are filled with their colours.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::shared_ptr<Texture> texture;
  Rect spriteArea;  ///< The texture coordinates within which the sweep and scroll shaders work.

  /// Keeps its memory.
  void Clear();
  /// Takes the sprite's texture and area. `AddSprite` and `AddSliced` do so themselves.
  void Use(const Sprite& sprite);

  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  /// Corners in order round the quad.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// `look` gives the colour of all four corners.
  void AddRect(Rect area, Vec2 lowerLeftUv = {0, 0}, Vec2 upperRightUv = {0, 0}, Vertex look = {});
  /// Stretches the sprite over the area.
  void AddSprite(const Sprite& sprite, Rect area);
  /// Stretches only the sprite's middle. In an area too small for the borders they shrink, keeping their shape.
  void AddSliced(const Sprite& sprite, Rect area, float borderScale = 1);

  Rect Bounds() const;
};

}  // namespace radever
