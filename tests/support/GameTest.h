#pragma once

#include "app/App.h"
#include "framework/locator/ICanGetLocator.h"
#include "support/DrivenTest.h"

namespace radever {

/// The whole game. Set `options`, SetSettings, Store() and the faults of Device().Java() first, then Start. Services,
/// commands and events are at hand as in a component.
class GameTest : public DrivenTest, public ICanGetLocator {
 public:
  /// Brings the services up and drops the splash, so that no screen opens by itself; no frame has run yet.
  void Start();
  /// Starts as a player does: through the splash to the tutorial, or to the main menu once that is done.
  void Launch();
  /// The same for a player who is past the tutorial. Returns when the menu has appeared; its pop-ups may follow.
  void LaunchToMenu();
  /// Closes the game as the window's button does. Store() and Device() then give those of the next start.
  void Stop();
  /// Ends the game without a pause: only what whole frames have saved is kept.
  void Kill();
  /// Stop, then Start.
  void Restart();

  GameState State() const { return GameState::Read(); }
  /// The class name of the panel on top of the stack; empty when there is none.
  std::string TopPanel() const;
  /// Runs frames until that panel is on top and input is free. Throws, which ends the test, if it never comes to that.
  void AwaitPanel(std::string_view className);

 protected:
  ~GameTest() override;

 private:
  std::optional<App> app;
};

}  // namespace radever
