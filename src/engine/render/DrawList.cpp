#include "engine/render/DrawList.h"

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/render/GpuTextures.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace radever {
namespace {

using platform::Gpu;

// A software driver samples all of a batch's textures for every pixel, so what covers this much of the screen is
// cheaper in a draw call of its own: under a pop-up, drawing large pictures from four textures at once took the driver
// twice the time of drawing them each from its own.
constexpr float LargeShare = 0.05f;
// What a cover hides is drawn no more when it is at least so many pixels; less would cost more in draw calls.
constexpr int SmallestCover = 1024;
// The most parts that covers split an area into.
constexpr size_t MostPieces = 6;
// Past so many, the solid parts known are forgotten.
constexpr size_t MostSolidPartsKept = 4096;
// The side of a cell, in pixels, in which pieces drawn from different textures are taken to meet.
constexpr int MeetingCell = 32;
// How far, in texels, a texture may lie from texel for pixel and still be drawn from its nearest texels: well within a
// step of the GPU's weights of a blend, and well beyond the rounding of positions on a screen.
constexpr float TexelSlack = 1.f / 1024;

Gpu::Area ToArea(const Rect& rect) {
  const Vec2i low{RoundToInt(rect.min.x), RoundToInt(rect.min.y)};
  return {low.x, low.y, RoundToInt(rect.Max().x) - low.x, RoundToInt(rect.Max().y) - low.y};
}

/// The pixels that a drawing within the rectangle can touch.
Gpu::Area Touched(const Rect& rect) {
  const Vec2i low{static_cast<int>(std::floor(rect.min.x)), static_cast<int>(std::floor(rect.min.y))};
  return {low.x, low.y, static_cast<int>(std::ceil(rect.Max().x)) - low.x,
          static_cast<int>(std::ceil(rect.Max().y)) - low.y};
}

bool Contains(const Gpu::Area& outer, const Gpu::Area& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

Gpu::Area Intersection(const Gpu::Area& a, const Gpu::Area& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::max(std::min(a.x + a.width, b.x + b.width) - x, 0),
          std::max(std::min(a.y + a.height, b.y + b.height) - y, 0)};
}

Gpu::Area Union(const Gpu::Area& a, const Gpu::Area& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

/// What the mesh's triangles cover in its own space; a sparse mesh covers less than its bounds.
float TrianglesArea(const Mesh& mesh) {
  float twice = 0;
  for (size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
    const Vec2 a = mesh.vertices[mesh.indices[corner]].position;
    const Vec2 b = mesh.vertices[mesh.indices[corner + 1]].position - a;
    const Vec2 c = mesh.vertices[mesh.indices[corner + 2]].position - a;
    twice += std::abs(b.x * c.y - b.y * c.x);
  }
  return twice / 2;
}

/// The least number from `low` to `most` for which the test holds, given that it holds for any number above one for
/// which it does; `most` if none below it does.
int LeastThatHolds(int low, int most, const std::function<bool(int)>& holds) {
  while (low < most) {
    const int middle = low + (most - low) / 2;
    if (holds(middle)) {
      most = middle;
    } else {
      low = middle + 1;
    }
  }
  return most;
}

std::int64_t Size(const Gpu::Area& area) { return std::int64_t{area.width} * area.height; }

Vec2 SizeOf(Texture& texture) { return Vec2(texture.Width(), texture.Height()); }

std::array<uint8_t, 4> Premultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.a) * 255;
  const auto byte = [alpha](float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * alpha)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

/// A digest of what decides a drawing's pixels.
class Digest {
 public:
  explicit Digest(uint64_t value = 0x9e3779b97f4a7c15) : value{value} {}

  void Add(uint64_t word) {
    value = (value ^ word) * 0xbf58476d1ce4e5b9;
    value ^= value >> 31;
  }
  void Add(float a, float b) { Add(uint64_t{std::bit_cast<uint32_t>(a)} << 32 | std::bit_cast<uint32_t>(b)); }
  void Add(const Gpu::Area& area) {
    Add(uint64_t{static_cast<uint32_t>(area.x)} << 32 | static_cast<uint32_t>(area.y));
    Add(uint64_t{static_cast<uint32_t>(area.width)} << 32 | static_cast<uint32_t>(area.height));
  }
  uint64_t Value() const { return value; }

 private:
  uint64_t value;
};

/// The smallest area that holds both; an empty one holds nothing.
Gpu::Area Covering(const Gpu::Area& a, const Gpu::Area& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  return Union(a, b);
}

/// Whether the triangles that cross the clip's edges can be cut there without changing what they show. Positions and
/// texture coordinates change evenly across a triangle, and so along a cut, but a colour is kept in bytes: only a
/// triangle of one colour is cut.
bool CutsEvenly(const Mesh& mesh, const Affine& toPixels, const Gpu::Area& clip) {
  const Rect inside{Vec2(clip.x, clip.y), Vec2(clip.width, clip.height)};
  for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[first]];
    const Vertex& b = mesh.vertices[mesh.indices[first + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[first + 2]];
    if (a.color == b.color && a.color == c.color && a.tinted == b.tinted && a.tinted == c.tinted) continue;
    for (const Vertex* corner : {&a, &b, &c}) {
      const Vec2 at = toPixels.Point(corner->position);
      if (at.x < inside.min.x || at.y < inside.min.y || at.x > inside.Max().x || at.y > inside.Max().y) return false;
    }
  }
  return true;
}

/// A triangle cut by a rectangle has seven corners at most, but a crossing is rounded and may fall a hair to the wrong
/// side of the next edge, which then cuts twice; the corners past the room left are dropped.
struct Polygon {
  std::array<Gpu::Vertex, 12> corners;
  size_t count = 0;

  void Add(const Gpu::Vertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
};

/// The line x = `at` for axis 0, y = `at` for axis 1.
struct Edge {
  int axis;
  float at;
  bool keepsBelow;  ///< Whether what it keeps lies on the side of the smaller coordinates.

  static float Along(const Gpu::Vertex& vertex, int axis) { return axis == 0 ? vertex.x : vertex.y; }
  bool Keeps(const Gpu::Vertex& vertex) const {
    return keepsBelow ? Along(vertex, axis) <= at : Along(vertex, axis) >= at;
  }

  /// Where the side from `from` to `to` crosses it; the colour and slot are those of both ends.
  Gpu::Vertex Crossing(const Gpu::Vertex& from, const Gpu::Vertex& to) const {
    const float share = (at - Along(from, axis)) / (Along(to, axis) - Along(from, axis));
    const auto between = [share](float a, float b) { return a + (b - a) * share; };
    Gpu::Vertex crossing = from;
    crossing.x = axis == 0 ? at : between(from.x, to.x);
    crossing.y = axis == 1 ? at : between(from.y, to.y);
    crossing.u = between(from.u, to.u);
    crossing.v = between(from.v, to.v);
    return crossing;
  }

  Polygon Cut(const Polygon& polygon) const {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
      const Gpu::Vertex& from = polygon.corners[i];
      const Gpu::Vertex& to = polygon.corners[(i + 1) % polygon.count];
      if (Keeps(from)) kept.Add(from);
      if (Keeps(from) != Keeps(to)) kept.Add(Crossing(from, to));
    }
    return kept;
  }
};

}  // namespace

size_t DrawList::Batch::SlotOf(const Texture& texture) const {
  return std::find(textures.begin(), textures.begin() + textureCount, &texture) - textures.begin();
}

DrawList::DrawList() : white{Texture::FromPicture({1, 1, {255, 255, 255, 255}})} {}

void DrawList::Begin(Vec2 targetSize) {
  largeArea = LargeShare * targetSize.x * targetSize.y;
  target = ToArea({{}, targetSize});
  vertices.clear();
  indices.clear();
  batches.clear();
  marks.clear();
  markedTextures.clear();
  markedIndices.clear();
  covers.clear();
}

void DrawList::Add(const Item& item) {
  const Rect box = item.toPixels.BoxAround(item.bounds);
  const Vec2 covered = box.Intersection(item.clip).size;
  const float area = covered.x * covered.y;
  if (!(area > 0)) return;
  // Only a mesh whose box is large is worth measuring triangle by triangle.
  const bool large = area > largeArea && TrianglesArea(item.mesh) * std::abs(item.toPixels.Determinant()) > largeArea;

  Texture& texture = item.mesh.texture ? *item.mesh.texture : *white;
  const Gpu::Area clip = ToArea(item.clip);
  // Nothing is drawn past the target's edges, so they cut for free.
  Gpu::Area touched = Intersection(Touched(box), target);
  Batch* batch = Joined(item, texture, large, clip, touched);
  // A clip that cuts a mesh would end the draw call before it: so would a row of a list that is half scrolled out, or a
  // label whose glyphs' clear margins reach past its frame. Where the mesh's triangles can be cut exactly at the clip's
  // edges, they are, and share the draw call.
  bool cut = false;
  if (!batch && !Contains(clip, touched) && item.material.Shader() == Material::Default &&
      CutsEvenly(item.mesh, item.toPixels, clip)) {
    const Gpu::Area inside = Intersection(touched, clip);
    if (inside.width == 0 || inside.height == 0) return;
    batch = Joined(item, texture, large, clip, inside);
    cut = batch != nullptr;
    if (cut) touched = inside;
  }
  if (!batch) batch = &Started(item, texture, large, clip, touched);

  const size_t slot = batch->SlotOf(texture);
  if (slot == batch->textureCount) batch->textures[batch->textureCount++] = &texture;
  const size_t firstIndex = indices.size();
  if (cut) {
    AddCut(item, texture, slot, clip);
  } else {
    const auto firstVertex = static_cast<uint32_t>(vertices.size());
    indices.resize(indices.size() + item.mesh.indices.size());
    std::ranges::transform(item.mesh.indices, indices.end() - std::ssize(item.mesh.indices),
                           [firstVertex](uint32_t index) { return firstVertex + index; });
    AddVertices(item, texture, slot);
  }
  batch->indexCount += indices.size() - firstIndex;
  batch->drawn = Covering(batch->drawn, AddMark(item, texture, firstIndex, clip));
  batch->endMark = marks.size();
}

DrawList::Batch* DrawList::Joined(const Item& item, Texture& texture, bool large, const Gpu::Area& clip,
                                  const Gpu::Area& touched) {
  if (item.material.Shader() != Material::Default || batches.empty()) return nullptr;
  // A clip that cuts nothing off can be traded for another that cuts nothing off either: lists and labels clipped to
  // their frames then share the draw calls of what is around them.
  const bool whole = Contains(clip, touched);
  Batch& last = batches.back();
  const size_t sharedLimit = std::min(large ? 1 : Gpu::TextureSlots, last.textureLimit);
  const size_t needed = std::max(last.textureCount, last.SlotOf(texture) + 1);
  const bool sameClip = last.clip == clip;
  const bool fitsLast = whole && Contains(last.clip, touched);
  const bool lastFits = last.whole && Contains(clip, last.touched);
  if (last.material || needed > sharedLimit || !(sameClip || fitsLast || lastFits)) return nullptr;
  if (!sameClip && !fitsLast) last.clip = clip;
  last.whole = last.whole && Contains(last.clip, touched);
  last.touched = Union(last.touched, touched);
  last.textureLimit = sharedLimit;
  return &last;
}

DrawList::Batch& DrawList::Started(const Item& item, Texture& texture, bool large, const Gpu::Area& clip,
                                   const Gpu::Area& touched) {
  const bool plain = item.material.Shader() == Material::Default;
  const Vec2 origin = item.mesh.spriteArea.min / SizeOf(texture);
  const Vec2 extent = item.mesh.spriteArea.size / SizeOf(texture);
  return batches.emplace_back(Batch{.firstIndex = indices.size(),
                                    .clip = clip,
                                    .touched = touched,
                                    .whole = Contains(clip, touched),
                                    .firstMark = marks.size(),
                                    .material = plain ? nullptr : &item.material,
                                    .pass = item.pass,
                                    .spriteRect = {origin.x, origin.y, extent.x, extent.y},
                                    .textureLimit = plain && !large ? Gpu::TextureSlots : 1});
}

void DrawList::AddVertices(const Item& item, Texture& texture, size_t slot) {
  const Vec2 uvScale = 1.f / SizeOf(texture);
  const Color fade = Color::White().WithAlpha(item.tint.a);
  const auto slotNumber = static_cast<float>(slot);
  // Written field by field where they go: a vertex made whole and then copied was read back in one piece before its
  // small parts had been stored, a stall on every vertex.
  const size_t first = vertices.size();
  vertices.resize(first + item.mesh.vertices.size());
  Gpu::Vertex* out = vertices.data() + first;
  const Vertex* previous = nullptr;
  std::array<uint8_t, 4> color{};
  for (const Vertex& vertex : item.mesh.vertices) {
    if (!previous || vertex.color != previous->color || vertex.tinted != previous->tinted) {
      color = Premultiplied(vertex.color * (vertex.tinted ? item.tint : fade), item.material.IsAdditive());
    }
    previous = &vertex;
    const Vec2 position = item.toPixels.Point(vertex.position);
    out->x = position.x;
    out->y = position.y;
    out->u = vertex.uv.x * uvScale.x;
    out->v = vertex.uv.y * uvScale.y;
    out->color = color;
    out->slot = slotNumber;
    ++out;
  }
}

void DrawList::AddCut(const Item& item, Texture& texture, size_t slot, const Gpu::Area& clip) {
  const size_t first = vertices.size();
  AddVertices(item, texture, slot);
  uncut.assign(vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.end());
  vertices.resize(first);
  const std::array edges{
      Edge{0, static_cast<float>(clip.x), false}, Edge{0, static_cast<float>(clip.x + clip.width), true},
      Edge{1, static_cast<float>(clip.y), false}, Edge{1, static_cast<float>(clip.y + clip.height), true}};
  const std::vector<uint32_t>& corners = item.mesh.indices;
  for (size_t corner = 0; corner + 2 < corners.size(); corner += 3) {
    Polygon polygon{{uncut[corners[corner]], uncut[corners[corner + 1]], uncut[corners[corner + 2]]}, 3};
    for (const Edge& edge : edges) polygon = edge.Cut(polygon);
    if (polygon.count < 3) continue;
    const auto start = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.corners.begin(),
                    polygon.corners.begin() + static_cast<std::ptrdiff_t>(polygon.count));
    for (uint32_t fan = 1; fan + 1 < polygon.count; ++fan) {
      indices.insert(indices.end(), {start, start + fan, start + fan + 1});
    }
  }
}

Gpu::Area DrawList::AddMark(const Item& item, Texture& texture, size_t firstIndex, const Gpu::Area& clip) {
  // What all of the mesh shares. Not the slot: which of its batch's textures it is drawn from changes nothing.
  Digest shared;
  shared.Add(clip);
  const Material& material = item.material;
  shared.Add(std::hash<std::string>{}(material.Shader()));
  if (material.Shader() != Material::Default) {
    shared.Add(static_cast<uint64_t>(item.pass));
    shared.Add(item.mesh.spriteArea.min.x, item.mesh.spriteArea.min.y);
    shared.Add(item.mesh.spriteArea.size.x, item.mesh.spriteArea.size.y);
    for (const auto& [name, value] : material.Properties()) {
      shared.Add(std::hash<std::string>{}(name));
      shared.Add(value[0], value[1]);
      shared.Add(value[2], value[3]);
    }
  }

  // Each run of triangles that share corners (a glyph, a petal, a sliced frame) is marked apart, so that a mesh spread
  // over the screen damages only where its moving parts were and are.
  Gpu::Area reached;
  const bool mayCover = material.Shader() == Material::Default;
  const auto piece = [&](size_t start, size_t end, uint32_t low, uint32_t high) {
    const Gpu::Area pieceReached = AddPiece(shared.Value(), start, end, low, high, texture);
    reached = Covering(reached, pieceReached);
    // A glyph or a petal is too small to hide anything worth the draw calls.
    if (mayCover && Size(pieceReached) >= SmallestCover) AddCover(start, end, low, high, texture, clip);
  };
  size_t pieceStart = firstIndex;
  uint32_t low = 0, high = 0;
  for (size_t corner = firstIndex; corner + 2 < indices.size(); corner += 3) {
    const auto [least, most] = std::minmax({indices[corner], indices[corner + 1], indices[corner + 2]});
    if (corner != pieceStart && (least > high || most < low)) {
      piece(pieceStart, corner, low, high);
      pieceStart = corner;
    }
    low = corner == pieceStart ? least : std::min(low, least);
    high = corner == pieceStart ? most : std::max(high, most);
  }
  if (pieceStart + 2 < indices.size()) piece(pieceStart, indices.size(), low, high);
  return reached;
}

Gpu::Area DrawList::AddPiece(uint64_t shared, size_t firstIndex, size_t endIndex, uint32_t lowVertex,
                             uint32_t highVertex, Texture& texture) {
  Digest look{shared};
  Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  for (uint32_t index = lowVertex; index <= highVertex; ++index) {
    const Gpu::Vertex& vertex = vertices[index];
    look.Add(vertex.x, vertex.y);
    look.Add(vertex.u, vertex.v);
    look.Add(std::bit_cast<uint32_t>(vertex.color));
    low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y)};
    high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y)};
  }
  for (size_t index = firstIndex; index < endIndex; ++index) look.Add(indices[index] - lowVertex);
  // The clip is left out of where it lies: a batch may draw it under another clip that cuts nothing more off.
  const Gpu::Area reached = Intersection(Touched({low, high - low}), target);
  // In place, for the reason the vertices are.
  ScreenDamage::Mark& mark = marks.emplace_back();
  mark.look = look.Value();
  mark.area = reached;
  markedTextures.push_back(&texture);
  markedIndices.emplace_back(firstIndex, endIndex);
  return reached;
}

void DrawList::AddCover(size_t firstIndex, size_t endIndex, uint32_t lowVertex, uint32_t highVertex, Texture& texture,
                        const Gpu::Area& clip) {
  // Two triangles over four corners that share a diagonal, as a rectangle is added.
  if (endIndex - firstIndex != 6 || highVertex - lowVertex != 3) return;
  constexpr std::array<uint32_t, 6> Quad{0, 1, 2, 0, 2, 3};
  for (size_t index = 0; index < Quad.size(); ++index) {
    if (indices[firstIndex + index] != lowVertex + Quad[index]) return;
  }
  const std::span<const Gpu::Vertex> corners{vertices.data() + lowVertex, 4};
  const auto [left, right] = std::ranges::minmax(corners, {}, &Gpu::Vertex::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Gpu::Vertex::y);
  unsigned seen = 0;
  for (const Gpu::Vertex& corner : corners) {
    // Upright, its texture upright too, and every corner opaque.
    const bool onLeft = corner.x == left.x, onTop = corner.y == top.y;
    if ((!onLeft && corner.x != right.x) || (!onTop && corner.y != bottom.y)) return;
    if (corner.u != (onLeft ? left : right).u || corner.v != (onTop ? top : bottom).v) return;
    if (corner.color[3] != 255) return;
    seen |= 1u << (2 * onLeft + onTop);
  }
  // Each corner once, the first and third across from each other.
  if (seen != 0b1111 || corners[0].x == corners[2].x || corners[0].y == corners[2].y) return;
  const Rect pixels{{left.x, top.y}, {right.x - left.x, bottom.y - top.y}};
  if (!(pixels.size.x * pixels.size.y >= SmallestCover)) return;
  covers.push_back({.pixels = pixels,
                    .uvLow = {left.u, top.v},
                    .uvHigh = {right.u, bottom.v},
                    .clip = clip,
                    .texture = &texture,
                    .batch = batches.size() - 1});
}

Gpu::Area DrawList::Cover::SolidPart() const {
  const SolidBlocks& solid = texture->Solid();
  // Edges moved in by so many pixels: left, top, right, bottom.
  using Insets = std::array<int, 4>;
  const auto covers = [&](const Insets& in) {
    const Vec2 low = pixels.min + Vec2(in[0], in[1]), high = pixels.Max() - Vec2(in[2], in[3]);
    if (!(low.x < high.x && low.y < high.y)) return false;
    const auto uv = [&](Vec2 at) { return uvLow + (uvHigh - uvLow) * (at - pixels.min) / pixels.size; };
    return solid.Covers(Rect::Between(uv(low), uv(high)), high - low);
  };
  // Moved in alike until it holds, as a picture's rounded corners ask; then each edge as far back out as it can go, as
  // a frame's edge asks, whose outer side alone is clear.
  Insets in{};
  if (!covers(in)) {
    const int half = static_cast<int>(std::min(pixels.size.x, pixels.size.y) / 2);
    const int alike = LeastThatHolds(1, half, [&](int inset) { return covers({inset, inset, inset, inset}); });
    in = {alike, alike, alike, alike};
    if (!covers(in)) return {};
    for (int side = 0; side < 4; ++side) {
      in[side] = LeastThatHolds(0, in[side], [&, moved = in](int inset) mutable {
        moved[side] = inset;
        return covers(moved);
      });
    }
  }
  const Vec2i low{static_cast<int>(std::ceil(pixels.min.x + in[0])), static_cast<int>(std::ceil(pixels.min.y + in[1]))};
  const Vec2i high{static_cast<int>(std::floor(pixels.Max().x - in[2])),
                   static_cast<int>(std::floor(pixels.Max().y - in[3]))};
  return Intersection({low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0)}, clip);
}

void DrawList::Uncover(const Gpu::Area& area, size_t firstCover) {
  inSight.assign({area});
  for (size_t index = firstCover; index < covers.size(); ++index) {
    const Gpu::Area& cover = covers[index].hides;
    pieces.clear();
    for (const Gpu::Area& part : inSight) {
      const Gpu::Area hidden = Intersection(part, cover);
      if (hidden == part) continue;
      // Only what saves more than the draw calls that its parts cost.
      if (Size(hidden) < std::max<std::int64_t>(SmallestCover, Size(part) / 16)) {
        pieces.push_back(part);
        continue;
      }
      // What lies above, below, left and right of the hidden part.
      const int right = part.x + part.width, bottom = part.y + part.height;
      const int hiddenRight = hidden.x + hidden.width, hiddenBottom = hidden.y + hidden.height;
      for (const Gpu::Area& side : {Gpu::Area{part.x, part.y, part.width, hidden.y - part.y},
                                    Gpu::Area{part.x, hiddenBottom, part.width, bottom - hiddenBottom},
                                    Gpu::Area{part.x, hidden.y, hidden.x - part.x, hidden.height},
                                    Gpu::Area{hiddenRight, hidden.y, right - hiddenRight, hidden.height}}) {
        if (side.width > 0 && side.height > 0) pieces.push_back(side);
      }
    }
    if (pieces.size() > MostPieces) continue;
    inSight.swap(pieces);
    if (inSight.empty()) return;
  }
}

bool DrawList::TexelForPixel(const Batch& batch) const {
  std::array<Vec2, Gpu::TextureSlots> sizes{};
  for (size_t slot = 0; slot < batch.textureCount; ++slot) {
    sizes[slot] = Vec2(batch.textures[slot]->GpuSize());
    if (sizes[slot].x == 0) return false;
  }
  // Texel for pixel, a texture coordinate in texels lies a whole number of texels from the position in pixels, the
  // same number all over each triangle.
  const auto offset = [&](uint32_t index) {
    const Gpu::Vertex& vertex = vertices[index];
    const Vec2 size = sizes[static_cast<size_t>(vertex.slot)];
    return Vec2(vertex.u * size.x - vertex.x, vertex.v * size.y - vertex.y);
  };
  const auto near = [](Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= TexelSlack && std::abs(a.y - b.y) <= TexelSlack;
  };
  const size_t end = batch.firstIndex + batch.indexCount;
  for (size_t corner = batch.firstIndex; corner + 2 < end; corner += 3) {
    // Any filter gives the white texture's one texel.
    if (batch.textures[static_cast<size_t>(vertices[indices[corner]].slot)] == white.get()) continue;
    const Vec2 whole = glm::round(offset(indices[corner]));
    for (size_t other = corner; other < corner + 3; ++other) {
      if (!near(offset(indices[other]), whole)) return false;
    }
  }
  return true;
}

void DrawList::GroupByTexture(Batch& batch) {
  batch.runCount = 0;
  // Which textures' pieces must come before which: an earlier piece that may meet a later one from another texture.
  const int columns = (target.width + MeetingCell - 1) / MeetingCell;
  const int rows = (target.height + MeetingCell - 1) / MeetingCell;
  slotsMet.assign(static_cast<size_t>(columns) * rows, 0);
  markSlots.resize(marks.size());
  std::array<unsigned, Gpu::TextureSlots> before{};
  for (size_t mark = batch.firstMark; mark < batch.endMark; ++mark) {
    const auto slot = static_cast<uint8_t>(batch.SlotOf(*markedTextures[mark]));
    markSlots[mark] = slot;
    const Gpu::Area& area = marks[mark].area;
    if (Size(area) == 0) continue;
    unsigned met = 0;
    const int right = std::min((area.x + area.width - 1) / MeetingCell, columns - 1);
    const int bottom = std::min((area.y + area.height - 1) / MeetingCell, rows - 1);
    for (int row = std::max(area.y / MeetingCell, 0); row <= bottom; ++row) {
      for (int column = std::max(area.x / MeetingCell, 0); column <= right; ++column) {
        uint8_t& cell = slotsMet[static_cast<size_t>(row) * columns + column];
        met |= cell;
        cell |= static_cast<uint8_t>(1u << slot);
      }
    }
    for (size_t other = 0; other < batch.textureCount; ++other) {
      if (other != slot && (met >> other & 1) != 0) before[other] |= 1u << slot;
    }
  }
  // The textures in an order that keeps every such pair as it was, if there is one.
  std::array<size_t, Gpu::TextureSlots> order{};
  unsigned left = (1u << batch.textureCount) - 1;
  for (size_t placed = 0; placed < batch.textureCount; ++placed) {
    const auto unblocked = [&](size_t slot) {
      if ((left >> slot & 1) == 0) return false;
      for (size_t other = 0; other < batch.textureCount; ++other) {
        if ((left >> other & 1) != 0 && (before[other] >> slot & 1) != 0) return false;
      }
      return true;
    };
    size_t next = 0;
    while (next < batch.textureCount && !unblocked(next)) ++next;
    if (next == batch.textureCount) return;
    order[placed] = next;
    left &= ~(1u << next);
  }

  reordered.clear();
  for (size_t placed = 0; placed < batch.textureCount; ++placed) {
    Run& run = batch.runs[batch.runCount++];
    run.slot = order[placed];
    run.firstIndex = batch.firstIndex + reordered.size();
    for (size_t mark = batch.firstMark; mark < batch.endMark; ++mark) {
      if (markSlots[mark] != run.slot) continue;
      auto& [first, end] = markedIndices[mark];
      const size_t moved = batch.firstIndex + reordered.size();
      reordered.insert(reordered.end(), indices.begin() + static_cast<std::ptrdiff_t>(first),
                       indices.begin() + static_cast<std::ptrdiff_t>(end));
      end = moved + (end - first);
      first = moved;
    }
    run.endIndex = batch.firstIndex + reordered.size();
  }
  // Every index of a batch is in one of its marks.
  std::ranges::copy(reordered, indices.begin() + static_cast<std::ptrdiff_t>(batch.firstIndex));
}

std::pair<size_t, size_t> DrawList::IndicesWithin(const Batch& batch, const Gpu::Area& area, const Run& within) const {
  size_t first = std::numeric_limits<size_t>::max(), end = 0;
  for (size_t mark = batch.firstMark; mark < batch.endMark; ++mark) {
    if (markedIndices[mark].first < within.firstIndex || markedIndices[mark].first >= within.endIndex) continue;
    if (Size(Intersection(marks[mark].area, area)) == 0) continue;
    first = std::min(first, markedIndices[mark].first);
    end = std::max(end, markedIndices[mark].second);
  }
  return {std::min(first, end), end};
}

void DrawList::Prepare(GpuTextures& textures) {
  for (const Batch& batch : batches) {
    for (size_t slot = 0; slot < batch.textureCount; ++slot) textures.Prepare(*batch.textures[slot]);
  }
  for (Batch& batch : batches) {
    for (size_t slot = 0; slot < batch.textureCount; ++slot) batch.ids[slot] = textures.Upload(*batch.textures[slot]);
  }
  // Only now, since uploading may have changed what a texture holds.
  // Most covers are those of the picture before, whose solid parts are known.
  if (solidParts.size() > MostSolidPartsKept) solidParts.clear();
  for (Cover& cover : covers) {
    Digest key;
    key.Add(cover.texture->Revision());
    key.Add(cover.pixels.min.x, cover.pixels.min.y);
    key.Add(cover.pixels.size.x, cover.pixels.size.y);
    key.Add(cover.uvLow.x, cover.uvLow.y);
    key.Add(cover.uvHigh.x, cover.uvHigh.y);
    key.Add(cover.clip);
    const auto [known, fresh] = solidParts.try_emplace(key.Value());
    if (fresh) known->second = cover.SolidPart();
    cover.hides = known->second;
  }
  std::erase_if(covers, [](const Cover& cover) { return Size(cover.hides) < SmallestCover; });
  for (size_t index = 0; index < marks.size(); ++index) {
    Digest look;
    look.Add(marks[index].look);
    look.Add(markedTextures[index]->Revision());
    marks[index].look = look.Value();
  }
}

void DrawList::Submit(Gpu& gpu, std::span<const Gpu::Area> areas) {
  // Sampling is most of what a software driver spends on a pixel: the nearest texel is a quarter of a blend's, and it
  // samples every texture of a batch for every pixel, so where a batch's textures can be drawn from in turn, they are.
  // Only what is large, and what this picture draws again, repays the looking.
  for (Batch& batch : batches) {
    const Gpu::Area scissor = Intersection(batch.clip, batch.drawn);
    const bool large =
        static_cast<float>(Size(scissor)) >= largeArea &&
        std::ranges::any_of(areas, [&](const Gpu::Area& area) { return Size(Intersection(scissor, area)) > 0; });
    batch.texelForPixel = large && !batch.material && TexelForPixel(batch);
    batch.runCount = 0;
    if (large && !batch.material && batch.textureCount > 1) GroupByTexture(batch);
  }
  gpu.SetGeometry(vertices, indices);
  size_t firstCover = 0;
  for (size_t number = 0; number < batches.size(); ++number) {
    const Batch& batch = batches[number];
    while (firstCover < covers.size() && covers[firstCover].batch <= number) ++firstCover;
    // Colours alone draw from no texture: the white one changes nothing.
    const bool coloursAlone = !batch.material && batch.textureCount == 1 && batch.textures[0] == white.get();
    Gpu::Batch call{0, 0, {batch.ids.data(), coloursAlone ? 0 : batch.textureCount}, {}};
    call.texelForPixel = batch.texelForPixel;
    if (batch.material) {
      properties.assign({{"_SpriteRect", batch.spriteRect}});
      for (const auto& [name, value] : batch.material->Properties()) properties.push_back({name, value});
      call.shader = batch.material->Shader();
      call.pass = batch.pass;
      call.properties = properties;
    }
    // Its meshes draw nothing outside what they touch, and a tighter scissor lets the GPU pass over the batch where
    // only a part of the target is drawn; only the triangles that reach a part go to the GPU for it.
    const Gpu::Area scissor = Intersection(batch.clip, batch.drawn);
    for (const Gpu::Area& area : areas) {
      const Gpu::Area within = Intersection(scissor, area);
      if (Size(within) == 0) continue;
      Uncover(within, firstCover);
      for (const Gpu::Area& part : inSight) {
        const auto draw = [&](Gpu::Batch command, const Run& run) {
          const auto [first, end] = IndicesWithin(batch, part, run);
          if (first == end) return;
          command.firstIndex = first;
          command.indexCount = end - first;
          command.clip = part;
          gpu.Draw(command);
        };
        if (batch.runCount == 0) {
          draw(call, {.firstIndex = batch.firstIndex, .endIndex = batch.firstIndex + batch.indexCount});
        }
        for (const Run& run : std::span(batch.runs).first(batch.runCount)) {
          Gpu::Batch alone = call;
          alone.textures = {batch.ids.data() + run.slot, batch.textures[run.slot] == white.get() ? 0U : 1U};
          draw(alone, run);
        }
      }
    }
  }
}

}  // namespace radever
