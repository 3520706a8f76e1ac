#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/Gpu.h"

namespace radever::platform {

/// The GPU through OpenGL ES 3. A context must be current from the first call on, and until this is destroyed;
/// one that is never called needs none.
class GlGpu final : public Gpu {
 public:
  GlGpu() = default;
  GlGpu(const GlGpu&) = delete;
  GlGpu& operator=(const GlGpu&) = delete;
  ~GlGpu() override;

  TextureId CreateTexture(std::span<const Picture> levels) override;
  void UpdateRows(TextureId texture, int firstRow, int width, std::span<const std::uint8_t> pixels) override;
  void DestroyTexture(TextureId texture) override;
  void Begin(TextureId target, int width, int height, std::array<float, 4> clearColor) override;
  void SetGeometry(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) override;
  void Draw(const Batch& batch) override;
  std::vector<std::uint8_t> ReadPixels(TextureId source, int width, int height) override;

 private:
  struct Program {
    unsigned name = 0;
    int projection = -1;
    std::map<std::string, int, std::less<>> properties;
  };
  /// Shader, pass and number of textures.
  using Variant = std::tuple<std::string_view, int, std::size_t>;

  void CreateBuffers();
  void BindTarget(TextureId texture);
  const Program& ProgramFor(const Batch& batch);

  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  /// Of the storage that each buffer is given, in bytes.
  std::size_t vertexCapacity = 0;
  std::size_t indexCapacity = 0;
  unsigned framebuffer = 0;
  std::map<Variant, Program> programs;

  TextureId target = TextureId::None;
  int targetWidth = 0;
  int targetHeight = 0;
};

}  // namespace radever::platform
