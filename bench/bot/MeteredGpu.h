#pragma once

#include <cstdint>
#include <memory>

#include "platform/Gpu.h"

namespace radever {

/// Stands between the game and the GPU, and counts what the driver costs the calling thread: its CPU time inside
/// each call, and the draw calls.
class MeteredGpu final : public platform::Gpu {
 public:
  explicit MeteredGpu(std::unique_ptr<platform::Gpu> driver);

  /// The CPU time of this thread, in nanoseconds.
  static std::int64_t ThreadNanoseconds();

  std::int64_t DriverNanoseconds() const { return driverNanoseconds; }
  /// What the clock's readings around the calls cost the thread outside them. Reading a thread's CPU time is a system
  /// call, a microsecond on some machines, and about half of each pair falls outside the span that it measures.
  std::int64_t MeterNanoseconds() const { return timedCalls * outsideEachCall; }
  std::int64_t OutsideEachCall() const { return outsideEachCall; }
  int DrawCalls() const { return drawCalls; }
  void ResetCounts() { driverNanoseconds = 0, timedCalls = 0, drawCalls = 0; }

  TextureId CreateTexture(std::span<const platform::Picture> levels) override;
  void UpdateRows(TextureId texture, int firstRow, int width, std::span<const std::uint8_t> pixels) override;
  void DestroyTexture(TextureId texture) override;
  void Begin(TextureId target, int width, int height, std::array<float, 4> clearColor,
             std::span<const Area> areas) override;
  void Show() override;
  void SetGeometry(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) override;
  void Draw(const Batch& batch) override;
  std::vector<std::uint8_t> ReadPixels(TextureId source, int width, int height) override;

 private:
  /// Adds the time of its own life to the driver's.
  class Timed {
   public:
    explicit Timed(MeteredGpu& gpu) : gpu(gpu), start(ThreadNanoseconds()) {}
    ~Timed() {
      gpu.driverNanoseconds += ThreadNanoseconds() - start;
      ++gpu.timedCalls;
    }
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

   private:
    MeteredGpu& gpu;
    std::int64_t start;
  };

  std::unique_ptr<platform::Gpu> driver;
  std::int64_t driverNanoseconds = 0;
  std::int64_t timedCalls = 0;
  std::int64_t outsideEachCall = 0;
  int drawCalls = 0;
};

}  // namespace radever
