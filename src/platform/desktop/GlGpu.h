#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Gpu.h"

namespace radever::platform {

/// The GPU through OpenGL ES 3. A context must be current from the first call on, and until this is destroyed;
/// one that is never called needs none.
class GlGpu final : public Gpu {
 public:
  /// Names the buffer that a window which keeps its picture would be drawn into now. The name changes whenever the
  /// buffer may have: a driver hands the window a new one, empty, when it changes its size.
  using WindowBuffer = std::function<std::uint64_t()>;

  /// Given the window's buffer, only what changed is drawn into it; without, the window is taken to forget its
  /// picture, and what changed is drawn into a picture of its size that is kept instead and copied to it.
  explicit GlGpu(WindowBuffer windowBuffer = {}) : windowBuffer{std::move(windowBuffer)} {}
  GlGpu(const GlGpu&) = delete;
  GlGpu& operator=(const GlGpu&) = delete;
  ~GlGpu() override;

  TextureId CreateTexture(std::span<const Picture> levels) override;
  void UpdateRows(TextureId texture, int firstRow, int width, std::span<const std::uint8_t> pixels) override;
  void DestroyTexture(TextureId texture) override;
  bool KeepsScreen(int width, int height) override;
  void Begin(TextureId target, int width, int height, std::array<float, 4> clearColor,
             std::span<const Area> areas) override;
  bool Show() override;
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
  bool Created() const { return streams.front().vertexArray != 0; }
  void BindTarget(TextureId texture);
  /// Gives the screen's kept picture the size of the window.
  void KeepScreen(int width, int height);
  const Program& ProgramFor(const Batch& batch);

  /// Geometry's storage, taken in turn and kept: what was drawn from one is done by the time it comes round again.
  struct Stream {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    /// Of the storage that each buffer is given, in bytes.
    std::size_t vertexCapacity = 0;
    std::size_t indexCapacity = 0;
  };
  std::array<Stream, 3> streams;
  std::size_t nextStream = 0;
  /// Samples the nearest texel of the textures bound to the units below `nearestUnits`; the others blend.
  unsigned nearestSampler = 0;
  std::size_t nearestUnits = 0;
  unsigned framebuffer = 0;
  WindowBuffer windowBuffer;
  /// The window's buffer as the last picture on the screen began and as it was shown, if it was shown whole or on the
  /// buffer it began on.
  std::uint64_t begunBuffer = 0;
  std::optional<std::uint64_t> shownBuffer;
  /// Whether the picture on the screen is being drawn whole.
  bool drawingWhole = false;
  /// Where the window does not, the screen's picture, kept from frame to frame so that only what changed need be
  /// drawn again.
  unsigned screenFramebuffer = 0;
  unsigned screenPicture = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  std::map<Variant, Program> programs;

  TextureId target = TextureId::None;
  int targetWidth = 0;
  int targetHeight = 0;
  /// Where the target is drawn, in pixels from the top left.
  std::vector<Area> areas;
};

}  // namespace radever::platform
