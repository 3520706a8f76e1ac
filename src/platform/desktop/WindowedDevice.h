#pragma once

#include "platform/desktop/Clocks.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/SdlSpeaker.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/SeededEntropy.h"
#include "platform/desktop/SilentSpeaker.h"
#include "platform/desktop/ZenityGallery.h"

namespace radever::platform {

/// The desktop as the player has it: a window, the real time and, when there is a device for it, sound.
class WindowedDevice final : public DesktopDevice {
 public:
  explicit WindowedDevice(const Options& options);
  ~WindowedDevice() override;

  SdlWindow& Window() override { return window; }
  SystemClock& Clock() override { return clock; }
  SeededEntropy& Entropy() override { return entropy; }
  platform::Speaker& Speaker() override;
  ZenityGallery& Gallery() override { return gallery; }
  DesktopNotifications& Notifications() override { return notifications; }
  platform::Gpu& Gpu() override { return *gpu; }
  bool HasDisplay() const override { return true; }

  /// Sleeps until the next frame is due, and gives the seconds that it stands for.
  float AwaitFrame();

 private:
  SdlWindow window;
  SystemClock clock;
  SeededEntropy entropy;
  std::unique_ptr<platform::Gpu> gpu;
  std::unique_ptr<SdlSpeaker> speaker;  ///< Null without a sound device.
  SilentSpeaker silence{clock};
  ZenityGallery gallery;
  DesktopNotifications notifications{clock, PackedAssetFolder() / "icon.png"};
};

}  // namespace radever::platform
