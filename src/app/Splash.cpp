/*
 * Brings the game up behind a splash and hands over to the first screen. Creation prepares the
 * device and starts the services, on which the later steps rely; Run then shows a quote, plays a
 * timed loading bar, opens the main menu or the guided first game, and destroys the splash.
 */
#include "app/Splash.h"

#include <fmt/format.h>

#include <locale>

#include "app/Entity.h"
#include "debug/DebugCtrl.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"
#include "engine/tween/TweenPlayer.h"
#include "framework/assets/IAssetService.h"
#include "platform/PreferenceStore.h"
#include "player/localization/ILocalizationService.h"
#include "screens/guide/GuideFirstRun.h"
#include "screens/guide/IGuideService.h"
#include "ui/panels/IUIService.h"
#include "ui/widgets/ProgressBars.h"

namespace radever {

// Declarations are enough, as the panels serve here only as template arguments.
class UIGame;
class UIHintLayer;
class UIMain;

namespace {
constexpr int QuoteCount = 40;
}

void Splash::OnCreate() {
  platform::Device& device = CurrentDevice();
  // Read straight from the device's store, since no service exists yet.
  DebugMode = device.IsDevelopment() || device.Preferences().GetInt(DebugModeKey, 0) == 1;
  std::locale::global(std::locale::classic());
  TweenPlayer::Current().Reserve(1250, 312);
  device.Window().SetTargetFrameRate(60);
  // Its pages are read while the services start, rather than once its first picture is drawn.
  Renderer::Current().ReadyToDraw(GetNode());
  Entity::Initialize();
}

Task<> Splash::Run() {
  if (DebugMode) GetService<IUIService>().GetCustomLayerCanvas("Debug", 9999).GetNode().Add<DebugCtrl>();
  cgBg->SetAlpha(1);
  cgPanel->SetAlpha(0);
  progressBar->SetProgress(0);
  ShowQuote();

  co_await tween::Fade(*imgCoLogo, 0, 0.7f).SetDelay(1.2f);
  co_await tween::Fade(*cgPanel, 1, 0.2f);
  // The bar follows fixed times and measures no work: the services are already up.
  co_await progressBar->UpdateProgress(0.85f, 2.4f);
  co_await Delay(100ms);
  co_await progressBar->UpdateProgress(1, 1);
  co_await Delay(500ms);

  co_await OpenFirstScreen();
  // Only now, so that the splash covers the first screen while it is built.
  GetNode().Destroy();
}

void Splash::ShowQuote() {
  const auto& localization = GetService<ILocalizationService>();
  const int index = Random::Shared().Range(0, QuoteCount);
  const auto texts = Instantiate(GetService<IAssetService>().Load<Template>("SplashTexts"), &cgPanel->GetNode())
                         .GetAllInChildren<Text>();
  // Index 7, for example, pairs famous_quotes_7 with famous_quotes_author_7.
  texts.at(0)->SetText(fmt::format("\"{}\"", localization.Get(fmt::format("famous_quotes_{}", index))));
  texts.at(1)->SetText("- " + localization.Get(fmt::format("famous_quotes_author_{}", index)));
}

Task<> Splash::OpenFirstScreen() {
  auto& ui = GetService<IUIService>();
  auto& guides = GetService<IGuideService>();
  if (guides.GuideFirstRunDone().Value()) co_return co_await ui.ShowUIAsync<UIMain>();

  // Loaded before the game shows, so the hint layer is at hand when the guide starts.
  co_await ui.PreloadUIAsync<UIHintLayer>();
  co_await ui.ShowUIAsync<UIGame>();
  guides.StartGuide(std::make_shared<GuideFirstRun>());
}

}  // namespace radever
