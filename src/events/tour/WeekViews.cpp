/*
 * Keeps labels, titles and the countdown in step with the running week. A view registers with the
 * services while it is enabled, and each change of assets or offline mode ends in its Refresh,
 * which reads the current state anew. Texts come from the week's assets when these are loaded and
 * the tour is online, otherwise from the game's own localization. The layout functions at the end
 * attach these components to ready-made pieces of the kit.
 */
#include "events/tour/WeekViews.h"

#include <fmt/args.h>

#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/TourProgressCommands.h"
#include "framework/time/ISecTickerService.h"
#include "framework/time/TimeUtils.h"
#include "player/localization/ILocalizationService.h"
#include "ui/kit/Pictures.h"

namespace radever {
namespace {

// Shared by WeekTitle and WeekRibbon, so that both show the same text of a week.
constexpr const char* TitleKey = "tt_title";

}  // namespace

void ShowAtOwnSize(Image& image, const Sprite& sprite, float scale) {
  image.SetSprite(sprite);
  image.SetEnabled(static_cast<bool>(sprite));
  image.GetNode().SetSize(sprite.Size() * scale);
}

void WeekView::OnEnable() {
  // Registered without a call, since the next line already draws once; invoking both would draw
  // twice on each enable.
  GetService<ITreasureTourService>().OfflineMode().Register(this, &WeekView::Refresh);
  GetService<ITreasureTourAssetService>().CurrentAssets().RegisterAndInvoke(this, &WeekView::Refresh);
}

void WeekView::OnDisable() {
  // Undoes both registrations of OnEnable, so that a disabled view is not called. A subclass that
  // overrides either method has to call the base one too.
  GetService<ITreasureTourService>().OfflineMode().UnRegisterAll(this);
  GetService<ITreasureTourAssetService>().CurrentAssets().UnRegisterAll(this);
}

const TreasureTourAssets* WeekView::LoadedWeek() const {
  // The pointer does not own the assets: it holds only as long as CurrentAssets keeps them, so
  // fetch it anew in each Refresh and do not store it.
  return GetService<ITreasureTourAssetService>().CurrentAssets().Value().get();
}

const TreasureTourAssets* WeekView::OnlineWeek() const {
  return GetService<ITreasureTourService>().OfflineMode().Value() ? nullptr : LoadedWeek();
}

void TreasureTourLocalizedText::OnEnable() {
  // The base class knows nothing of the language, so it is watched here. The base call comes last
  // and does the first drawing.
  GetService<ILocalizationService>().Language().Register(this, &TreasureTourLocalizedText::Refresh);
  WeekView::OnEnable();
}

void TreasureTourLocalizedText::OnDisable() {
  GetService<ILocalizationService>().Language().UnRegisterAll(this);
  WeekView::OnDisable();
}

void TreasureTourLocalizedText::Refresh() {
  auto& text = GetNode().Require<Text>();
  const TreasureTourAssets* week = OnlineWeek();
  if (!week) return text.SetText(GameText());
  // Arguments are passed on only for a format text; otherwise the ones in the options are ignored.
  text.SetText(week->GetLocalizedTextFallbackEnglish(options.key, GetService<ILocalizationService>().Language().Value(),
                                                     options.isFormat ? options.args : std::vector<std::string>{}));
}

std::string TreasureTourLocalizedText::GameText() const {
  std::string text = GetService<ILocalizationService>().Get(options.key);
  // A text that is no format is returned untouched, so that braces in it are not taken for
  // placeholders.
  if (!options.isFormat) return text;
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  for (const std::string& arg : options.args) args.push_back(arg);
  return FormatText(text, args);
}

// The immediate call fills the label at once, where it would otherwise keep its old text until the
// next tick.
void WeekCountdown::OnEnable() { GetService<ISecTickerService>().RegisterAndInvoke(this, &WeekCountdown::OnTick); }

void WeekCountdown::OnDisable() { GetService<ISecTickerService>().Unregister(this, &WeekCountdown::OnTick); }

void WeekCountdown::OnTick(DateTime now) {
  GetNode().Require<Text>().SetText(TimeUtils::TimeSpan2Standard(SendCommand<CmdGetWeekRemained>(now)));
}

// Answers a plain string for the language of the moment, which does not follow later changes;
// WeekRibbon's title does. Offline mode is not looked at: the caller decides by what it passes as
// `week`.
std::string WeekTitle(const ICanGetLocator& user, const TreasureTourAssets* week, std::string_view fallbackKey) {
  auto& localization = user.GetService<ILocalizationService>();
  return week ? week->GetLocalizedTextFallbackEnglish(TitleKey, localization.Language().Value())
              : localization.Get(fallbackKey);
}

Draft WeekLabel(std::string key, const kit::LabelOptions& options) {
  return kit::DynamicLabel(options).With<TreasureTourLocalizedText>({.key = std::move(key)});
}

Draft WeekRibbon(float width) {
  const Draft ribbon = kit::Ribbon({}, width);
  // The ribbon is made without a caption because this component writes it. It relies on the kit
  // naming that part "txtTitle" and giving it a Text.
  kit::Part(ribbon, "txtTitle")->Add<TreasureTourLocalizedText>({.key = TitleKey});
  return ribbon;
}

Draft WeekCountdownLayout() {
  return kit::Plate("toast", {290, 80})
      .Children({
          kit::Picture("icon_clock_white", {52, 52}, kit::palette::Gold).At(-96, 0),
          kit::DynamicLabel({.style = kit::Style::Light, .size = 40, .width = 190})
              .Named("txtTimer")
              .At(30, 0)
              .With<WeekCountdown>(),
      });
}

}  // namespace radever
