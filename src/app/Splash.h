#pragma once

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

class CanvasGroup;
class Image;
class SimpleProgressBar;

/// Starts the game: its creation brings the services up, then it shows a quote, opens the first screen and goes.
class Splash final : public GameComponent {
 public:
  static constexpr std::string_view DebugModeKey = "DebugMode";

  /// Decided once, at the start.
  bool DebugMode = false;

  CanvasGroup* cgBg = nullptr;
  CanvasGroup* cgPanel = nullptr;
  Image* imgCoLogo = nullptr;
  SimpleProgressBar* progressBar = nullptr;

 private:
  void OnCreate() override;
  void OnStart() override { Run().Forget(); }

  Task<> Run();
  void ShowQuote();
  Task<> OpenFirstScreen();
};

/// The start-up scene. It is built before any service exists.
Draft SplashLayout();

}  // namespace radever
