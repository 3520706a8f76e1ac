#include "platform/desktop/ads/StandInAds.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/desktop/DesktopWindow.h"

namespace radever::platform {
namespace {

using Format = StandInAds::Format;
using Shape = AdPlaceholder::Shape;

struct FormatTraits {
  Format format;
  const char* name;
  float cardSeconds = 0;
};

// Each format needs a row, because a lookup of a format without a slot throws.
constexpr FormatTraits Formats[]{{Format::Banner, "banner"},
                                 {Format::Interstitial, "interstitial", 2},
                                 {Format::Rewarded, "rewarded", 3},
                                 {Format::AppOpen, "appOpen", 2},
                                 {Format::Native, "native"}};

/// Unlike a phone's screen a window can be resized, and the game then scales about its middle.
Gpu::Area Refit(Gpu::Area area, glm::ivec2 from, glm::ivec2 to) {
  // Offsets from the middle are scaled. From 1080 by 1920 to 2160 by 1920 the scale stays 1, and a
  // corner at (100, 200) moves to (640, 200).
  const float scale = AdPlaceholder::UnitOn(to) / AdPlaceholder::UnitOn(from);
  const glm::ivec2 corner = (glm::vec2(area.x, area.y) - glm::vec2(from) / 2.f) * scale + glm::vec2(to) / 2.f;
  const glm::ivec2 size = glm::vec2(area.width, area.height) * scale;
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

StandInAds::StandInAds(DesktopJava& java, DesktopWindow& window, const nlohmann::ordered_json& settings)
    : java(java), window(window), screen(window.Size()) {
  const auto& fill = settings.at("standInAds");
  if (fill != "rewarded" && fill != "all" && fill != "none") {
    throw std::runtime_error(R"(The setting standInAds must be "rewarded", "all" or "none")");
  }
  const auto& texts = settings.at("standInAdTexts");
  for (const auto& [format, name, cardSeconds] : Formats) {
    const auto& own = texts.at(name);
    // The name doubles as a value of the setting, so "rewarded" fills just that format.
    slots[format] = {.filled = fill == "all" || fill == name,
                     .cardSeconds = cardSeconds,
                     .wording = {texts.at("badge"), own.at("emblem"), own.at("title"), own.at("note")}};
  }
  const auto& native = texts.at("native");
  nativeTexts = {{"getAdvertiserName", native.at("advertiser")},
                 {"getAdHeadline", native.at("title")},
                 {"getAdBodyText", native.at("note")},
                 {"getAdCallToAction", native.at("action")}};

  // The definitions come last, since they store ads in the slots.
  DefineConfigUtility();
  DefineAdManager();
  DefineBannerView();
  DefineReporters();
}

void StandInAds::Step(float seconds) {
  const std::scoped_lock lock(mutex);
  screen = window.Size();
  // The exchange clears the listener, so it is told once.
  if (const JavaObject listener = std::exchange(mediationListener, {})) {
    java.Post(Thread, [listener] { listener.Call("onMediationInitialized"); });
  }
  if (card) StepCard(seconds);
}

void StandInAds::StepCard(float seconds) {
  window.SetCovered(true);
  // An ad that nobody can see does not run.
  if (!window.IsPaused()) card->secondsLeft -= seconds;
  const bool watched = card->secondsLeft <= 0;
  // A card whose time is up closes without looking at the input.
  if (!watched && !TakeCloseWish()) return;

  // The card is cleared before the listener is told. A rewarded card closed after 1 of its 3
  // seconds brings only onDismiss; one that runs out brings onFinishWithReward first.
  const Format format = std::exchange(card, std::nullopt)->format;
  if (watched && format == Format::Rewarded) Notify(format, "onFinishWithReward");
  Notify(format, "onDismiss");
  window.SetCovered(false);
}

bool StandInAds::TakeCloseWish() {
  return std::ranges::any_of(window.TakeCoverEvents(), [this](const WindowEvent& event) {
    if (event.kind == WindowEvent::Kind::PointerDown) return AdPlaceholder::HitsCross(screen, event.position);
    return event.kind == WindowEvent::Kind::Back;
  });
}

std::vector<AdPlaceholder> StandInAds::Placeholders() const {
  const std::scoped_lock lock(mutex);
  const glm::ivec2 size = window.Size();
  if (card) {
    // Rounds up, so 2.3 seconds show as 3 and the count reaches 0 only at the end.
    const int secondsLeft = static_cast<int>(std::ceil(card->secondsLeft));
    return {{Shape::Card, {0, 0, size.x, size.y}, slots.at(card->format).wording, secondsLeft}};
  }
  std::vector<AdPlaceholder> shown;
  for (const auto& [number, view] : nativeViews) {
    if (!view.visible) continue;
    shown.push_back({Shape::Media, Refit(view.media, view.screen, size), slots.at(Format::Native).wording});
    shown.push_back({Shape::Icon, Refit(view.icon, view.screen, size), slots.at(Format::Banner).wording});
  }
  if (bannerVisible && IsLoaded(Format::Banner)) {
    // Areas count from the top: on 1080 by 1920 a bottom banner starts at 1920 - 130 = 1790.
    const int top = bannerAtTop ? 0 : size.y - BannerHeight();
    shown.push_back({Shape::Strip, {0, top, size.x, BannerHeight()}, slots.at(Format::Banner).wording});
  }
  return shown;
}

bool StandInAds::IsCardUp() const {
  const std::scoped_lock lock(mutex);
  return card.has_value();
}

void StandInAds::SetCardSeconds(Format format, float seconds) {
  const std::scoped_lock lock(mutex);
  // A card copies its time when it is shown, so one already up is not affected.
  slots.at(format).cardSeconds = seconds;
}

void StandInAds::AnnounceConfigUpdate() {
  const std::scoped_lock lock(mutex);
  configUpdateComing = true;
}

void StandInAds::Load(Format format, JavaObject listener) {
  // The listener is stored first because a format without one does not count as loaded, and a
  // failure must reach it too. The redraw lets a visible banner appear.
  ChangeViews([&] { slots.at(format).listener = std::move(listener); });
  if (IsLoaded(format)) return Notify(format, "onSuccess");
  Notify(format, "onFailure", format == Format::Native ? JavaArgs{std::string{"No fill"}} : JavaArgs{});
}

bool StandInAds::IsLoaded(Format format) const {
  const std::scoped_lock lock(mutex);
  // Showing an ad does not use it up: once loaded, a filled format stays loaded.
  return slots.at(format).filled && slots.at(format).listener;
}

bool StandInAds::ShowCard(Format format) {
  const std::scoped_lock lock(mutex);
  // Only one card can be up, whatever its format.
  if (card || !IsLoaded(format)) return false;
  card = {format, slots.at(format).cardSeconds};
  Notify(format, "onShow", {std::string{"stand-in"}, slots.at(format).wording.title});
  return true;
}

void StandInAds::Notify(Format format, const char* callback, JavaArgs args) {
  const std::scoped_lock lock(mutex);
  const Slot& slot = slots.at(format);
  args.emplace(args.begin(), slot.ad);
  // The task owns copies of the listener and arguments, so it runs without the lock. The
  // callback's name is kept as a bare pointer and must outlive the task, as a literal does.
  java.Post(Thread, [listener = slot.listener, callback, args] { listener.Peer().Invoke(callback, args); });
}

void StandInAds::ChangeViews(const std::function<void()>& change) {
  const std::scoped_lock lock(mutex);
  change();
  window.Post({.kind = WindowEvent::Kind::Redraw});
}

int StandInAds::BannerHeight() const {
  const std::scoped_lock lock(mutex);
  // Fractions are dropped: 720 by 1280 gives 86.
  return static_cast<int>(AdPlaceholder::StripHeight * AdPlaceholder::UnitOn(screen));
}

}  // namespace radever::platform
