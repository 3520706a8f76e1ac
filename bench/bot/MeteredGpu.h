#pragma once

#include <cstdint>
#include <memory>

#include "platform/Gpu.h"

namespace radever {

/// Stands between the game and the GPU, and counts what the driver costs the calling thread: its CPU time inside
/// each call, and the draw calls.
class MeteredGpu final : public platform::Gpu {
 public:
  explicit MeteredGpu(std::unique_ptr<platform::Gpu> driver) : driver(std::move(driver)) {}

  /// The CPU time of this thread, in nanoseconds.
  static std::int64_t ThreadNanoseconds();
  /// What each timed call costs the thread outside its span: reading a thread's CPU time is a system call, a
  /// microsecond on some machines, and about half of each pair of readings falls outside the span it measures.
  /// Measured on the first call, which had best come before anything is timed.
  static std::int64_t OutsideEachCall();

  std::int64_t DriverNanoseconds() const { return driverNanoseconds; }
  /// What the clock's readings around the calls cost the thread outside them.
  std::int64_t MeterNanoseconds() const { return timedCalls * OutsideEachCall(); }
  int DrawCalls() const { return drawCalls; }
  void ResetCounts() { driverNanoseconds = 0, timedCalls = 0, drawCalls = 0; }

  TextureId CreateTexture(std::span<const platform::Picture> levels) override;
  void UpdateRows(TextureId texture, int firstRow, int width, std::span<const std::uint8_t> pixels) override;
  void DestroyTexture(TextureId texture) override;
  void Begin(TextureId target, int width, int height, std::array<float, 4> clearColor,
             std::span<const Area> areas) override;
  bool KeepsScreen(int width, int height) override;
  bool Show() override;
  void SetGeometry(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) override;
  void Draw(const Batch& batch) override;
  std::vector<std::uint8_t> ReadPixels(TextureId source, int width, int height) override;

 private:
  /// Adds the time of its own life to a sum, and counts itself.
  class Timed {
   public:
    Timed(std::int64_t& nanoseconds, std::int64_t& calls)
        : nanoseconds(nanoseconds), calls(calls), start(ThreadNanoseconds()) {}
    explicit Timed(MeteredGpu& gpu) : Timed(gpu.driverNanoseconds, gpu.timedCalls) {}
    ~Timed() {
      nanoseconds += ThreadNanoseconds() - start;
      ++calls;
    }
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

   private:
    std::int64_t& nanoseconds;
    std::int64_t& calls;
    std::int64_t start;
  };

  std::unique_ptr<platform::Gpu> driver;
  std::int64_t driverNanoseconds = 0;
  std::int64_t timedCalls = 0;
  int drawCalls = 0;
};

}  // namespace radever
