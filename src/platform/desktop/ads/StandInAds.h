#pragma once

#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "platform/desktop/DesktopJava.h"
#include "platform/desktop/ads/AdPlaceholder.h"

namespace radever::platform {

class DesktopWindow;

/// The ad SDK of a machine that has none. It answers the SDK's Java classes, calls back from a thread of its own, and
/// fills the formats that the setting "standInAds" names with labelled placeholders. A full-screen card covers the
/// game, which is paused meanwhile, until its time is up or the player closes it with its cross or the back key.
class StandInAds {
 public:
  enum class Format { Banner, Interstitial, Rewarded, AppOpen, Native };

  /// Defines the Java classes. Throws when the settings are bad.
  StandInAds(DesktopJava& java, DesktopWindow& window, const nlohmann::ordered_json& settings);

  /// Once a frame, on the main thread. Whatever the SDK does of its own accord happens here, so a run repeats exactly.
  void Step(float seconds);
  /// What is to be drawn over the game, back to front.
  std::vector<AdPlaceholder> Placeholders() const;
  bool IsCardUp() const;

  // For tests.
  void SetCardSeconds(Format format, float seconds);
  /// The configuration centre is to report an update when the SDK starts.
  void AnnounceConfigUpdate();

 private:
  static constexpr std::string_view Thread = "sdk";

  struct Slot {
    bool filled = false;
    float cardSeconds = 0;
    AdPlaceholder::Wording wording;
    JavaObject ad;
    /// Null until the ad has been asked for.
    JavaObject listener;
  };

  struct Card {
    Format format;
    float secondsLeft;
  };

  struct NativeView {
    Gpu::Area media, icon;
    glm::ivec2 screen{};  ///< The size that the two areas were given for.
    bool visible = true;
  };

  void Load(Format format, JavaObject listener);
  bool IsLoaded(Format format) const;
  bool ShowCard(Format format);
  void StepCard(float seconds);
  bool TakeCloseWish();
  /// Calls the format's listener on the SDK's thread, with the ad before the other arguments.
  void Notify(Format format, const char* callback, JavaArgs args = {});
  /// Changes what is drawn over the game.
  void ChangeViews(const std::function<void()>& change);
  int BannerHeight() const;

  void DefineConfigUtility();
  void DefineAdManager();
  void DefineBannerView();
  void DefineReporters();
  /// The format's one ad object, which can be loaded whatever else it does.
  JavaObject MakeAd(Format format, const char* className, DesktopJava::Members members = {});
  JavaObject MakeNativeLoader();
  JavaObject MakeNativeAd();
  JavaObject MakePopulateHelper();
  JavaObject MakeNativeView(NativeView view);

  DesktopJava& java;
  DesktopWindow& window;
  /// By the name of the getter that answers each.
  std::map<std::string, std::string> nativeTexts;

  mutable std::recursive_mutex mutex;  ///< Guards everything below.
  std::map<Format, Slot> slots;
  std::optional<Card> card;
  std::map<int, NativeView> nativeViews;
  int nativeViewsMade = 0;
  glm::ivec2 screen;
  bool bannerVisible = false;
  bool bannerAtTop = false;
  bool configUpdateComing = false;
  JavaObject configListener;
  /// Null again once it has been told.
  JavaObject mediationListener;
};

}  // namespace radever::platform
