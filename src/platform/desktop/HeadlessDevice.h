#pragma once

#include <functional>
#include <memory>

#include "platform/desktop/Clocks.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/HeadlessWindow.h"
#include "platform/desktop/ScriptedGallery.h"
#include "platform/desktop/ScriptedNotifications.h"
#include "platform/desktop/SeededEntropy.h"
#include "platform/desktop/SilentSpeaker.h"

namespace radever::platform {

class OffscreenContext;

/// The desktop without a display, for scripts and tests: its input, time, locale and randomness are all given to it,
/// so a run repeats exactly. It touches no graphics driver until something is drawn.
class HeadlessDevice final : public DesktopDevice {
 public:
  static constexpr int FramesPerSecond = 60;

  explicit HeadlessDevice(const Options& options);
  ~HeadlessDevice() override;

  HeadlessWindow& Window() override { return window; }
  ManualClock& Clock() override { return clock; }
  SeededEntropy& Entropy() override { return entropy; }
  SilentSpeaker& Speaker() override { return speaker; }
  ScriptedGallery& Gallery() override { return gallery; }
  ScriptedNotifications& Notifications() override { return notifications; }
  platform::Gpu& Gpu() override;
  bool HasDisplay() const override { return false; }

  using GpuWrapper = std::function<std::unique_ptr<platform::Gpu>(std::unique_ptr<platform::Gpu>)>;
  /// Puts a measurement between the game and the GPU. It takes effect when the GPU is first wanted.
  void WrapGpu(GpuWrapper wrapper) { gpuWrapper = std::move(wrapper); }
  /// Whether the screen keeps its picture from frame to frame, as a buffer off the screen does; where it does not, as
  /// on some windows, the GPU keeps its own and copies it over. It takes effect when the GPU is first wanted.
  void SetScreenKeepsPictures(bool keeps) { screenKeepsPictures = keeps; }
  /// Gives the screen a new buffer, which holds no picture, as a window's driver does when the window changes its size
  /// behind the game's back. Nothing is told of it.
  void MakeScreenAnew();

  /// Shows a drawn frame on the screen that nobody sees; does nothing before the first drawing.
  void Present();
  int PresentedFrames() const { return presentedFrames; }

  /// Lets the background threads settle and one frame's time pass, and gives that time in seconds.
  float AwaitFrame();

 private:
  HeadlessWindow window;
  ManualClock clock;
  SeededEntropy entropy;
  SilentSpeaker speaker{clock};
  ScriptedGallery gallery;
  ScriptedNotifications notifications;
  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<platform::Gpu> gpu;
  GpuWrapper gpuWrapper;
  bool screenKeepsPictures = true;
  std::int64_t frames = 0;
  int presentedFrames = 0;
};

}  // namespace radever::platform
