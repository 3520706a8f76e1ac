#include "platform/desktop/HeadlessDevice.h"

#include "platform/desktop/AndroidClasses.h"
#include "platform/desktop/GlGpu.h"
#include "platform/desktop/OffscreenContext.h"
#include "platform/desktop/ads/StandInAds.h"

namespace radever::platform {
namespace {

constexpr glm::ivec2 PhoneSize{1080, 1920};

Clock::Ticks TimeOf(std::int64_t frames) {
  return Clock::Ticks(std::chrono::seconds{frames}) / HeadlessDevice::FramesPerSecond;
}

}  // namespace

HeadlessDevice::HeadlessDevice(const Options& options)
    : DesktopDevice(options), window(options.size.value_or(PhoneSize)), clock(options.clock), entropy(options.seed) {
  Java().RecordCalls();
  MapLargeBlocksApart();
  InstallStandIns(Locale::Parse(options.locale));
}

HeadlessDevice::~HeadlessDevice() {
  Java().Disconnect();
  SettleBackground();
}

Gpu& HeadlessDevice::Gpu() {
  if (!context) context = std::make_unique<OffscreenContext>();
  context->Activate(window.Size());
  if (!gpu) {
    // A buffer off the screen is never swapped and keeps what is drawn into it, until it is made anew.
    GlGpu::WindowBuffer buffer;
    if (screenKeepsPictures) buffer = [&context = *context] { return context.BufferName(); };
    gpu = std::make_unique<GlGpu>(std::move(buffer));
    if (gpuWrapper) gpu = gpuWrapper(std::move(gpu));
  }
  return *gpu;
}

void HeadlessDevice::MakeScreenAnew() {
  if (context) context->MakeScreenAnew();
}

void HeadlessDevice::Present() {
  if (!context) return;
  context->Activate(window.Size());
  context->Present();
  ++presentedFrames;
}

float HeadlessDevice::AwaitFrame() {
  constexpr float Seconds = 1.f / FramesPerSecond;
  Java().Settle();
  Ads().Step(Seconds);
  Java().Settle();
  SettleBackground();
  Http().Settle();
  Files().Settle();
  // A frame is no whole number of ticks; counting from the start keeps sixty of them at exactly a second.
  clock.Advance(TimeOf(frames + 1) - TimeOf(frames));
  ++frames;
  notifications.ShowDue(clock.LocalNow());
  return Seconds;
}

}  // namespace radever::platform
