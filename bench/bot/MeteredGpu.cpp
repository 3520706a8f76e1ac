/*
 * Passes each GPU call on to the wrapped driver while a `Timed` object lives around it, which adds
 * the call's CPU time and counts the call. The sums grow until they are reset, so a caller that
 * resets them before a frame can read that frame's share after it. Reading the clock has a price
 * too, which is measured once and then charged for each timed call.
 */
#include "MeteredGpu.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace radever {

// This clock stands still while the thread sleeps or waits, and its readings can be compared only
// within one thread.
std::int64_t MeteredGpu::ThreadNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

std::int64_t MeteredGpu::OutsideEachCall() {
  // Calls that do nothing, timed: what the thread spends on them outside the spans is the meter's own. The median of a
  // few rounds, since a round may be interrupted.
  static const std::int64_t outside = [] {
    constexpr int Rounds = 9, CallsARound = 200;
    std::array<std::int64_t, Rounds> each{};
    for (std::int64_t& round : each) {
      std::int64_t inside = 0, calls = 0;
      const std::int64_t start = ThreadNanoseconds();
      for (int call = 0; call < CallsARound; ++call) const Timed timed{inside, calls};
      // If 200 calls take 300,000 ns, 100,000 of them inside the spans, each call costs 1,000 ns
      // outside.
      round = (ThreadNanoseconds() - start - inside) / CallsARound;
    }
    // Puts only the middle value in its place, the fifth smallest of nine at index 4; the others
    // stay unsorted.
    std::ranges::nth_element(each, each.begin() + Rounds / 2);
    return each[Rounds / 2];
  }();
  return outside;
}

MeteredGpu::TextureId MeteredGpu::CreateTexture(std::span<const platform::Picture> levels) {
  // Lives until the function returns, so the driver's call in the return statement falls within
  // the span.
  const Timed timed{*this};
  return driver->CreateTexture(levels);
}

void MeteredGpu::UpdateRows(TextureId texture, int firstRow, int width, std::span<const std::uint8_t> pixels) {
  const Timed timed{*this};
  driver->UpdateRows(texture, firstRow, width, pixels);
}

void MeteredGpu::DestroyTexture(TextureId texture) {
  const Timed timed{*this};
  driver->DestroyTexture(texture);
}

bool MeteredGpu::KeepsScreen(int width, int height) {
  const Timed timed{*this};
  return driver->KeepsScreen(width, height);
}

void MeteredGpu::Begin(TextureId target, int width, int height, std::array<float, 4> clearColor,
                       std::span<const Area> areas) {
  const Timed timed{*this};
  driver->Begin(target, width, height, clearColor, areas);
}

bool MeteredGpu::Show() {
  const Timed timed{*this};
  return driver->Show();
}

void MeteredGpu::SetGeometry(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  const Timed timed{*this};
  driver->SetGeometry(vertices, indices);
}

void MeteredGpu::Draw(const Batch& batch) {
  const Timed timed{*this};
  ++drawCalls;
  driver->Draw(batch);
}

std::vector<std::uint8_t> MeteredGpu::ReadPixels(TextureId source, int width, int height) {
  const Timed timed{*this};
  return driver->ReadPixels(source, width, height);
}

}  // namespace radever
