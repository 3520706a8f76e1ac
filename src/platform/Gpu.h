#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Pictures.h"

namespace radever::platform {

/// Draws textured triangles. Every position is in pixels from the top left, every picture is rows of RGBA bytes from
/// the top, and every colour is premultiplied, so a colour with no alpha adds light.
class Gpu {
 public:
  /// How many textures one batch can draw from.
  static constexpr std::size_t TextureSlots = 4;
  /// How many levels sharper than its size a texture's mipmap is taken: the smallest that need not be enlarged is
  /// crisper than a blend of two, and cheaper in software.
  static constexpr float MipmapBias = -0.45f;

  /// As a target, `None` is the screen.
  enum class TextureId : std::uint32_t { None };

  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
  };

  struct Vertex {
    float x, y;
    float u, v;
    std::array<std::uint8_t, 4> color;
    float slot;  ///< Which of the batch's textures to sample.
  };

  /// A shader's input. Those that the shader does not know are ignored; those left out are zero.
  struct Property {
    std::string_view name;
    std::array<float, 4> value;
  };

  /// A run of triangles that costs one draw call. The shaders are:
  /// - "Default": the texture times the vertex colour, and the only one that reads more than the first texture, or
  /// none: without textures, the vertex colour alone;
  /// - "Sweep": the same with a slanted shine, which crosses "_SpriteRect" as the x of "_SweepOffset" goes from -1 to
  /// 1;
  /// - "Scroll": the same moved by the offset of "_MainTex", repeating within "_SpriteRect";
  /// - "Hidden/Blur": a horizontal (pass 0) or vertical (pass 1) blur that reaches "_BlurSize" pixels each way.
  struct Batch {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    std::span<const TextureId> textures;
    Area clip;
    std::string_view shader = "Default";
    int pass = 0;
    std::span<const Property> properties;
    /// Whether each of its triangles shows its texture texel for pixel, each texel's centre on a pixel's: it is then
    /// drawn from the nearest texel, which is all that a blend of four would give, for a quarter of the reading.
    bool texelForPixel = false;
  };

  virtual ~Gpu() = default;

  /// A texture from its picture and then its mipmaps, each half the size of the one before; one picture has none. A
  /// picture without pixels gives a texture whose content is yet to be drawn.
  virtual TextureId CreateTexture(std::span<const Picture> levels) = 0;
  /// Replaces whole rows of a texture that has no mipmaps.
  virtual void UpdateRows(TextureId texture, int firstRow, int width, std::span<const std::uint8_t> pixels) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  /// Whether the screen still holds the picture last shown, so that the next one need only draw what changed. Asked
  /// before each picture begun on the screen: a window's buffer is new, and holds nothing, the first time, when the
  /// window changed its size, and when the buffer was lost or made again.
  virtual bool KeepsScreen(int width, int height) = 0;
  /// Clears the areas of the target and makes it the one that `Draw` uses, within those areas alone; they must not
  /// overlap. Outside them the screen keeps the picture drawn into it before, which `Show` puts on the window.
  virtual void Begin(TextureId target, int width, int height, std::array<float, 4> clearColor,
                     std::span<const Area> areas) = 0;
  /// Puts the screen's picture on the window. What is drawn on the screen after it, until the next `Begin`, lies over
  /// that picture on the window alone. False where the picture was drawn in parts and the screen's buffer may have
  /// changed under it, since the window changed its size while it was drawn: it is then to be drawn again whole.
  virtual bool Show() = 0;
  /// The geometry that the following batches index.
  virtual void SetGeometry(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) = 0;
  /// Throws when there is no such shader or pass.
  virtual void Draw(const Batch& batch) = 0;
  /// Of the screen, what the window shows.
  virtual std::vector<std::uint8_t> ReadPixels(TextureId source, int width, int height) = 0;
};

}  // namespace radever::platform
