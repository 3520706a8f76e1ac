#include "engine/render/DrawList.h"

#include "engine/render/GpuTextures.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace radever {
namespace {

using platform::Gpu;

// A software driver samples all of a batch's textures for every pixel, so what covers this much of the screen is
// cheaper in a draw call of its own.
constexpr float LargeShare = 0.25f;

Gpu::Area ToArea(const Rect& rect) {
  const Vec2i low{RoundToInt(rect.min.x), RoundToInt(rect.min.y)};
  return {low.x, low.y, RoundToInt(rect.Max().x) - low.x, RoundToInt(rect.Max().y) - low.y};
}

Vec2 SizeOf(Texture& texture) { return Vec2(texture.Width(), texture.Height()); }

std::array<uint8_t, 4> Premultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.a) * 255;
  const auto byte = [alpha](float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * alpha)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

}  // namespace

size_t DrawList::Batch::SlotOf(const Texture& texture) const {
  return std::find(textures.begin(), textures.begin() + textureCount, &texture) - textures.begin();
}

DrawList::DrawList() : white{Texture::FromPicture({1, 1, {255, 255, 255, 255}})} {}

void DrawList::Begin(Vec2 targetSize) {
  largeArea = LargeShare * targetSize.x * targetSize.y;
  vertices.clear();
  indices.clear();
  batches.clear();
}

void DrawList::Add(const Item& item) {
  const Vec2 covered = item.toPixels.BoxAround(item.bounds).Intersection(item.clip).size;
  const float area = covered.x * covered.y;
  if (!(area > 0)) return;

  Texture& texture = item.mesh.texture ? *item.mesh.texture : *white;
  Batch& batch = BatchFor(item, texture, area > largeArea);
  const size_t slot = batch.SlotOf(texture);
  if (slot == batch.textureCount) batch.textures[batch.textureCount++] = &texture;

  const auto firstVertex = static_cast<uint32_t>(vertices.size());
  indices.resize(indices.size() + item.mesh.indices.size());
  std::ranges::transform(item.mesh.indices, indices.end() - std::ssize(item.mesh.indices),
                         [firstVertex](uint32_t index) { return firstVertex + index; });
  batch.indexCount += item.mesh.indices.size();
  AddVertices(item, texture, slot);
}

DrawList::Batch& DrawList::BatchFor(const Item& item, Texture& texture, bool large) {
  const Gpu::Area clip = ToArea(item.clip);
  const bool plain = item.material.Shader() == Material::Default;
  const size_t limit = plain && !large ? Gpu::TextureSlots : 1;
  if (plain && !batches.empty()) {
    Batch& last = batches.back();
    const size_t sharedLimit = std::min(limit, last.textureLimit);
    const size_t needed = std::max(last.textureCount, last.SlotOf(texture) + 1);
    if (!last.material && last.clip == clip && needed <= sharedLimit) {
      last.textureLimit = sharedLimit;
      return last;
    }
  }
  const Vec2 origin = item.mesh.spriteArea.min / SizeOf(texture);
  const Vec2 extent = item.mesh.spriteArea.size / SizeOf(texture);
  return batches.emplace_back(Batch{.firstIndex = indices.size(),
                                    .clip = clip,
                                    .material = plain ? nullptr : &item.material,
                                    .pass = item.pass,
                                    .spriteRect = {origin.x, origin.y, extent.x, extent.y},
                                    .textureLimit = limit});
}

void DrawList::AddVertices(const Item& item, Texture& texture, size_t slot) {
  const Vec2 uvScale = 1.f / SizeOf(texture);
  const Color fade = Color::White().WithAlpha(item.tint.a);
  const Vertex* previous = nullptr;
  std::array<uint8_t, 4> color{};
  for (const Vertex& vertex : item.mesh.vertices) {
    if (!previous || vertex.color != previous->color || vertex.tinted != previous->tinted) {
      color = Premultiplied(vertex.color * (vertex.tinted ? item.tint : fade), item.material.IsAdditive());
    }
    previous = &vertex;
    const Vec2 position = item.toPixels.Point(vertex.position);
    vertices.push_back(
        {position.x, position.y, vertex.uv.x * uvScale.x, vertex.uv.y * uvScale.y, color, static_cast<float>(slot)});
  }
}

void DrawList::Submit(Gpu& gpu, GpuTextures& textures) {
  gpu.SetGeometry(vertices, indices);
  for (const Batch& batch : batches) {
    std::array<Gpu::TextureId, Gpu::TextureSlots> ids{};
    for (size_t slot = 0; slot < batch.textureCount; ++slot) ids[slot] = textures.Upload(*batch.textures[slot]);

    Gpu::Batch call{batch.firstIndex, batch.indexCount, {ids.data(), batch.textureCount}, batch.clip};
    if (batch.material) {
      properties.assign({{"_SpriteRect", batch.spriteRect}});
      for (const auto& [name, value] : batch.material->Properties()) properties.push_back({name, value});
      call.shader = batch.material->Shader();
      call.pass = batch.pass;
      call.properties = properties;
    }
    gpu.Draw(call);
  }
}

}  // namespace radever
