#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ScreenDamage.h"
#include "platform/Gpu.h"

namespace radever {

class GpuTextures;
class Material;
class Texture;
struct Mesh;

/// Gathers meshes, back to front, into as few draw calls as their textures, clips and materials allow.
/// It keeps its memory from one picture to the next.
class DrawList {
 public:
  /// What is added must stay as it is until `Submit`.
  struct Item {
    const Mesh& mesh;
    const Material& material;
    Affine toPixels;
    Color tint;
    Rect clip;    ///< In pixels from the top left.
    Rect bounds;  ///< Of the mesh, in its own space.
    int pass = 0;
  };

  DrawList();

  void Begin(Vec2 targetSize);
  /// What lies outside its clip is left out.
  void Add(const Item& item);
  /// Brings the textures to the GPU, which makes the marks final.
  void Prepare(GpuTextures& textures);
  /// What each mesh added looks like and where it lies, once prepared.
  std::span<const ScreenDamage::Mark> Marks() const { return marks; }
  /// Draws what was prepared, within the areas begun, leaving out what a later batch covers with opaque pixels.
  void Submit(platform::Gpu& gpu, std::span<const platform::Gpu::Area> areas);
  int BatchCount() const { return static_cast<int>(batches.size()); }

 private:
  /// A run of a batch's indices that draws from one of its textures alone.
  struct Run {
    size_t slot = 0;
    size_t firstIndex = 0;
    size_t endIndex = 0;
  };

  struct Batch {
    size_t firstIndex = 0;
    size_t indexCount = 0;
    platform::Gpu::Area clip;
    /// The pixels that its meshes can touch, clip apart.
    platform::Gpu::Area touched;
    /// The pixels that its meshes' triangles reach, clip apart.
    platform::Gpu::Area drawn;
    /// Whether the clip cuts nothing off any of its meshes.
    bool whole = true;
    /// Its marks, which each name a run of its indices.
    size_t firstMark = 0;
    size_t endMark = 0;
    /// Null for the default shader.
    const Material* material = nullptr;
    int pass = 0;
    std::array<float, 4> spriteRect{};
    std::array<Texture*, platform::Gpu::TextureSlots> textures{};
    std::array<platform::Gpu::TextureId, platform::Gpu::TextureSlots> ids{};
    size_t textureCount = 0;
    size_t textureLimit = 0;
    /// Once submitted, whether each of its triangles shows its texture texel for pixel.
    bool texelForPixel = false;
    /// Once submitted, the runs of its indices that are drawn in turn, each from one texture; none where its textures
    /// are drawn from at once.
    std::array<Run, platform::Gpu::TextureSlots> runs{};
    size_t runCount = 0;

    size_t SlotOf(const Texture& texture) const;
  };

  /// An upright rectangle of a mesh, drawn from one texture, that hides what lies under it where the texture is
  /// opaque.
  struct Cover {
    Rect pixels;  ///< From its top left corner.
    Vec2 uvLow;   ///< Of that corner.
    Vec2 uvHigh;  ///< Of the corner across.
    platform::Gpu::Area clip;
    Texture* texture = nullptr;
    size_t batch = 0;
    /// Once prepared, the pixels that it hides.
    platform::Gpu::Area hides;

    /// The pixels wholly inside the largest part of it, found by moving its edges in, that is opaque on the texture.
    platform::Gpu::Area SolidPart() const;
  };

  /// The last batch, if it can take the mesh as it is.
  Batch* Joined(const Item& item, Texture& texture, bool large, const platform::Gpu::Area& clip,
                const platform::Gpu::Area& touched);
  Batch& Started(const Item& item, Texture& texture, bool large, const platform::Gpu::Area& clip,
                 const platform::Gpu::Area& touched);
  void AddVertices(const Item& item, Texture& texture, size_t slot);
  /// Adds the mesh's triangles cut at the clip's edges, in place of a scissor of its own.
  void AddCut(const Item& item, Texture& texture, size_t slot, const platform::Gpu::Area& clip);
  /// Marks what the mesh added from that index on draws, and gives the pixels its triangles reach.
  platform::Gpu::Area AddMark(const Item& item, Texture& texture, size_t firstIndex, const platform::Gpu::Area& clip);
  /// Marks the triangles between the indices, whose corners lie between the vertices.
  platform::Gpu::Area AddPiece(uint64_t shared, size_t firstIndex, size_t endIndex, uint32_t lowVertex,
                               uint32_t highVertex, Texture& texture);
  /// Notes the piece as a cover if it is an opaque upright rectangle within the clip.
  void AddCover(size_t firstIndex, size_t endIndex, uint32_t lowVertex, uint32_t highVertex, Texture& texture,
                const platform::Gpu::Area& clip);
  /// Splits the area into the parts that the covers from that one on leave in sight.
  void Uncover(const platform::Gpu::Area& area, size_t firstCover);
  /// Whether each of the batch's triangles shows its texture at the detail the GPU has, texel for pixel, with each
  /// texel's centre on a pixel's.
  bool TexelForPixel(const Batch& batch) const;
  /// Where the batch's textures can be put in an order in which every piece that may meet a later piece from another
  /// texture comes first, orders its indices so, each texture's as they were, and notes the runs.
  void GroupByTexture(Batch& batch);
  /// The run of the batch's indices that holds all its triangles that reach into the area; none if none does. Only
  /// those within the run given count.
  std::pair<size_t, size_t> IndicesWithin(const Batch& batch, const platform::Gpu::Area& area, const Run& within) const;

  std::shared_ptr<Texture> white;
  float largeArea = 0;
  platform::Gpu::Area target;
  std::vector<platform::Gpu::Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<platform::Gpu::Property> properties;
  std::vector<platform::Gpu::Vertex> uncut;
  std::vector<ScreenDamage::Mark> marks;
  /// The texture of each mark, whose revision its look takes in once prepared.
  std::vector<Texture*> markedTextures;
  /// The run of indices that each mark names.
  std::vector<std::pair<size_t, size_t>> markedIndices;
  /// The solid part of each cover drawn of late, by a digest of the cover and its texture's revision.
  std::unordered_map<uint64_t, platform::Gpu::Area> solidParts;
  /// The parts of an area that are left to draw.
  std::vector<platform::Gpu::Area> inSight, pieces;
  /// Which of a batch's textures each cell of the screen has had pieces drawn from, a bit each.
  std::vector<uint8_t> slotsMet;
  /// The slot of each mark of the batch being grouped.
  std::vector<uint8_t> markSlots;
  /// The batch's indices as they are being grouped.
  std::vector<uint32_t> reordered;
  /// In the order of their batches; once prepared, only those whose textures are opaque where they sample.
  std::vector<Cover> covers;
};

}  // namespace radever
