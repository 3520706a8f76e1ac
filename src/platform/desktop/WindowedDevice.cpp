#include "platform/desktop/WindowedDevice.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/desktop/AndroidClasses.h"
#include "platform/desktop/GlGpu.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/ads/StandInAds.h"

namespace radever::platform {
namespace {

std::unique_ptr<SdlSpeaker> OpenSpeaker() {
  try {
    return std::make_unique<SdlSpeaker>();
  } catch (const std::runtime_error& error) {
    Log::Warning("There is no sound device ({}), so the game runs silent", error.what());
    return nullptr;
  }
}

Locale PreferredLocale() {
  const Owned<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
  // SDL ends its list with an entry that has no language, so an empty list is caught here as well
  // as a null one. Only the first preference is used.
  if (!preferred || !preferred->language) return Locale::Parse("C");
  return {preferred->language, preferred->country ? preferred->country : ""};
}

}  // namespace

WindowedDevice::WindowedDevice(const Options& options)
    : DesktopDevice(options),
      window(options.size),
      entropy(std::random_device{}()),
      gpu(std::make_unique<GlGpu>(window.KeepsPictures() ? GlGpu::WindowBuffer{[this] { return window.BufferName(); }}
                                                         : GlGpu::WindowBuffer{})),
      speaker(OpenSpeaker()) {
  MapLargeBlocksApart();
  if (const auto icon = Files().ReadAsset("icon.png")) window.SetIcon(Pictures().Decode(*icon));
  InstallStandIns(PreferredLocale());
}

WindowedDevice::~WindowedDevice() {
  // Both calls belong in this body: the members, such as the window and the clock, are still alive
  // here and are destroyed once it ends.
  Java().Disconnect();
  SettleBackground();
}

Speaker& WindowedDevice::Speaker() {
  if (speaker) return *speaker;
  return silence;
}

float WindowedDevice::AwaitFrame() {
  const float seconds = window.AwaitFrame();
  Ads().Step(seconds);
  if (speaker) speaker->SetSuspended(window.IsPaused() || window.IsCovered());
  return seconds;
}

}  // namespace radever::platform
