/*
 * Collects vertices and indices for one textured draw. The sprite methods set the texture and then
 * build on `AddRect`, which builds on `AddQuad`. Shapes are appended, so several can share a mesh,
 * but the texture of the sprite used last holds for all of them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>

#include "engine/render/Sprite.h"

namespace radever {

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  texture.reset();
  spriteArea = {};
}

void Mesh::Use(const Sprite& sprite) {
  texture = sprite.GetTexture();
  // Texture coordinates grow downwards, so the sprite's upper left corner holds the smallest ones
  // and its lower right the largest.
  spriteArea = Rect::Between(sprite.Uv({0, 1}), sprite.Uv({1, 0}));
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  // Read before inserting, since indices count from the start of the whole mesh, not of this
  // shape.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {first, first + 1, first + 2});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // Two triangles that share the diagonal from a to c.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddRect(Rect area, Vec2 lowerLeftUv, Vec2 upperRightUv, Vertex look) {
  const auto corner = [&](bool right, bool top) {
    return Vertex{{right ? area.Max().x : area.min.x, top ? area.Max().y : area.min.y},
                  {right ? upperRightUv.x : lowerLeftUv.x, top ? upperRightUv.y : lowerLeftUv.y},
                  look.color,
                  look.tinted};
  };
  AddQuad(corner(false, false), corner(true, false), corner(true, true), corner(false, true));
}

void Mesh::AddSprite(const Sprite& sprite, Rect area) {
  Use(sprite);
  AddRect(area, sprite.Uv({0, 0}), sprite.Uv({1, 1}));
}

void Mesh::AddSliced(const Sprite& sprite, Rect area, float borderScale) {
  const Insets border = sprite.Border();
  const Vec2 low{border.left, border.bottom};
  const Vec2 high{border.right, border.top};
  if (low + high == Vec2{0, 0}) return AddSprite(sprite, area);

  float scale = borderScale;
  for (int axis = 0; axis < 2; ++axis) {
    const float borders = low[axis] + high[axis];
    // One scale serves both axes, and the tighter axis decides. Borders of 10 and 10 in a width of
    // 10 give 0.5, so each takes 5 and the middle column vanishes. A negative size counts as 0,
    // and an axis without borders is passed over, which avoids dividing by zero.
    if (borders > 0) scale = std::min(scale, std::max(area.size[axis], 0.f) / borders);
  }
  const std::array positions{area.min, area.min + low * scale, area.Max() - high * scale, area.Max()};
  // The cuts in the picture stay at the full borders, whatever the scale: shrunken borders still
  // show their whole picture.
  const std::array uvs{sprite.Uv({0, 0}), sprite.Uv(low / sprite.Size()), sprite.Uv(1.f - high / sprite.Size()),
                       sprite.Uv({1, 1})};
  Use(sprite);
  // Positions and coordinates lie on the diagonal of the grid; x is taken by column and y by row,
  // which yields all nine cells.
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect cell{{positions[column].x, positions[row].y},
                      {positions[column + 1].x - positions[column].x, positions[row + 1].y - positions[row].y}};
      // Drops the cells of absent borders and of a middle that the borders have used up.
      if (cell.size.x <= 0 || cell.size.y <= 0) continue;
      AddRect(cell, {uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y});
    }
  }
}

Rect Mesh::Bounds() const {
  // An empty mesh has no first vertex to start from. Starting at zero instead would pull the
  // origin into the bounds of others.
  if (vertices.empty()) return {};
  Vec2 low = vertices.front().position;
  Vec2 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return {low, high - low};
}

}  // namespace radever
