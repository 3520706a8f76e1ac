#include "MeteredGpu.h"

#include <ctime>

namespace radever {

std::int64_t MeteredGpu::ThreadNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

MeteredGpu::TextureId MeteredGpu::CreateTexture(std::span<const platform::Picture> levels) {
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

void MeteredGpu::Begin(TextureId target, int width, int height, std::array<float, 4> clearColor,
                       std::span<const Area> areas) {
  const Timed timed{*this};
  driver->Begin(target, width, height, clearColor, areas);
}

void MeteredGpu::Show() {
  const Timed timed{*this};
  driver->Show();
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
