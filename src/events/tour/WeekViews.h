#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/GameComponent.h"
#include "framework/time/DateTime.h"
#include "ui/kit/Labels.h"

// The small pieces that dress a screen in the running week.
namespace radever {

class Image;
class TreasureTourAssets;

/// Shows a sprite at its own size times `scale`. Without a sprite the image is switched off, or it would be a plain
/// fill.
void ShowAtOwnSize(Image& image, const Sprite& sprite, float scale = 1);

/// Base of what shows the week's art or texts: while enabled it is redrawn whenever they, or offline mode, change.
class WeekView : public GameComponent {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Refresh() = 0;

  /// Null while no bundle of this week is loaded.
  const TreasureTourAssets* LoadedWeek() const;
  /// Null in offline mode too.
  const TreasureTourAssets* OnlineWeek() const;
};

/// Shows the week's text of a key on its node's `Text`; offline, the game's own text of that key.
class TreasureTourLocalizedText final : public WeekView {
 public:
  struct Options {
    std::string key;
    /// Fill the text's placeholders with `args`.
    bool isFormat = false;
    std::vector<std::string> args;
  };
  explicit TreasureTourLocalizedText(Options options) : options(std::move(options)) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh() override;
  std::string GameText() const;

  Options options;
};

/// Shows the time left in the week on its node's `Text`.
class WeekCountdown final : public GameComponent {
  void OnEnable() override;
  void OnDisable() override;
  void OnTick(DateTime now);
};

/// The title of a week in the player's language, or without its assets the game's text of `fallbackKey`.
std::string WeekTitle(const ICanGetLocator& user, const TreasureTourAssets* week, std::string_view fallbackKey);

/// A label with a `TreasureTourLocalizedText`.
Draft WeekLabel(std::string key, const kit::LabelOptions& options);
/// A lacquer ribbon with the week's title.
Draft WeekRibbon(float width);
/// A dark pill with a clock and the time left, 290 by 80.
Draft WeekCountdownLayout();

}  // namespace radever
