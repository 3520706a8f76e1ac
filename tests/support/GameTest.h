#pragma once

#include "app/App.h"
#include "framework/locator/ICanGetLocator.h"
#include "support/DrivenTest.h"

namespace radever {

/// The whole game. Set `options`, SetSettings, Store() and the faults of Device().Java() first, then Start. Services,
/// commands and events are at hand as in a component.
class GameTest : public DrivenTest, public ICanGetLocator {
 public:
  /// Brings the services up; no frame has run yet.
  void Start();
  /// Closes the game as the window's button does. Store() and Device() then give those of the next start.
  void Stop();
  /// Ends the game without a pause: only what whole frames have saved is kept.
  void Kill();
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
