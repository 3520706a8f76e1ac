/*
 * Draws ad placeholders as textured quads and keeps their textures between frames. Draw first
 * drops the textures of placeholders that are no longer shown, then draws the rest in list order,
 * with TextureOf painting those that are new. Textures belong to the Gpu that made them, so each
 * call needs the same one.
 */
#include "platform/desktop/ads/AdOverlay.h"

#include <algorithm>

namespace radever::platform {
namespace {

void DrawQuad(Gpu& gpu, Gpu::TextureId texture, Gpu::Area area) {
  const auto corner = [area](float u, float v) {
    return Gpu::Vertex{area.x + u * area.width, area.y + v * area.height, u, v, {255, 255, 255, 255}, 0};
  };
  // Two triangles share the diagonal from corner 0 to corner 2. For an area at 10, 20 of size 100
  // by 50, those are 10, 20 and 110, 70.
  constexpr std::array<std::uint32_t, 6> Triangles{0, 1, 2, 0, 2, 3};
  gpu.SetGeometry(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, Triangles);
  gpu.Draw({.indexCount = Triangles.size(), .textures = {&texture, 1}, .clip = area});
}

}  // namespace

std::vector<Gpu::Area> AdOverlay::Draw(Gpu& gpu, const std::vector<AdPlaceholder>& shown) {
  std::erase_if(painted, [&](const Painted& old) {
    // Matched by equality, so a placeholder that has changed counts as gone and is painted afresh
    // below.
    const bool gone = std::ranges::count(shown, old.placeholder) == 0;
    if (gone) gpu.DestroyTexture(old.texture);
    return gone;
  });
  std::vector<Gpu::Area> drawn;
  for (const AdPlaceholder& placeholder : shown) {
    const Gpu::Area& area = placeholder.area;
    // An empty area is neither painted nor reported.
    if (area.width <= 0 || area.height <= 0) continue;
    DrawQuad(gpu, TextureOf(gpu, placeholder), area);
    drawn.push_back(area);
  }
  return drawn;
}

Gpu::TextureId AdOverlay::TextureOf(Gpu& gpu, const AdPlaceholder& placeholder) {
  const auto known = std::ranges::find(painted, placeholder, &Painted::placeholder);
  if (known != painted.end()) return known->texture;
  const Picture picture = placeholder.Paint();
  return painted.emplace_back(placeholder, gpu.CreateTexture({&picture, 1})).texture;
}

}  // namespace radever::platform
