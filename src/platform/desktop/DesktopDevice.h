#pragma once

#include <memory>

#include "platform/Device.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopJava.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/LocalFiles.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/SdlPictures.h"
#include "platform/desktop/SqliteStore.h"
#include "platform/desktop/StandInAnalytics.h"
#include "platform/desktop/StandInAttribution.h"
#include "platform/desktop/StandInReviews.h"
#include "platform/desktop/Workers.h"
#include "platform/desktop/ZipArchives.h"

namespace radever::platform {

class AdOverlay;
class StandInAds;
struct Locale;

/// The facilities that a desktop has with or without a display, and the stand-ins for a phone's services.
class DesktopDevice : public Device {
 public:
  ~DesktopDevice() override;

  DesktopWindow& Window() override = 0;
  SqliteStore& Preferences() final { return preferences; }
  LocalFiles& Files() final { return files; }
  CurlHttp& Http() final { return http; }
  ZipArchives& Archives() final { return archives; }
  SdlPictures& Pictures() final { return pictures; }
  DesktopJava& Java() final { return java; }
  StandInAnalytics& Analytics() final { return analytics; }
  StandInAttribution& Attribution() final { return attribution; }
  StandInReviews& Reviews() final { return reviews; }
  platform::Typesetter& Typesetter() final;
  std::vector<Gpu::Area> DrawSystemViews() final;
  void RunInBackground(std::function<void()> work) final;
  void ReturnFreeMemory() final;
  void ReadyPages(std::span<std::uint8_t> memory) final;
  StandInAds& Ads() { return *ads; }

  const nlohmann::ordered_json& Settings() const final { return *settings; }
  std::string Version() const final;
  bool IsDevelopment() const final { return development; }
  void Quit() final { Window().RequestQuit(); }

 protected:
  /// Throws, in one line fit for the player, when the settings are bad or the data folder cannot be had.
  explicit DesktopDevice(const Options& options);

  /// For the derived constructor, once its window and clock exist. Its destructor must disconnect the bridge.
  void InstallStandIns(const Locale& locale);
  /// For the derived constructor, once its window has shown its first frame.
  static void MapLargeBlocksApart();
  /// Waits for the work in the background. The derived destructor must, since that work calls the device.
  void SettleBackground() { background.Settle(); }

 private:
  bool development;
  std::unique_ptr<const nlohmann::ordered_json> settings;
  LocalFiles files;
  SqliteStore preferences;
  CurlHttp http;
  ZipArchives archives;
  SdlPictures pictures;
  std::unique_ptr<platform::Typesetter> typesetter;
  DesktopJava java;
  StandInAnalytics analytics;
  StandInAttribution attribution;
  StandInReviews reviews{java};
  std::unique_ptr<StandInAds> ads;
  std::unique_ptr<AdOverlay> adOverlay;
  Workers background;
  std::size_t nextLane = 0;
};

}  // namespace radever::platform
