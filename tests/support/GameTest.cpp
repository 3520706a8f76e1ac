/*
 * Starts and ends the whole game for a test. Each start builds the App on the current device and
 * attaches its engine to the driver. Each end destroys the App before it detaches, so that
 * failures reported on the way down are still counted and the next start gets a new device.
 */
#include "support/GameTest.h"

#include <fmt/ranges.h>

#include "engine/scene/Scene.h"
#include "ui/panels/AbstractUIPanel.h"
#include "ui/panels/IUIService.h"

namespace radever {

GameTest::~GameTest() {
  if (IsAttached()) Stop();
}

void GameTest::Start() {
  Launch();
  Scene::Current().Root().Find("Splash")->DestroyNow();
}

void GameTest::Launch() { Attach(app.emplace(Device()).Engine()); }

void GameTest::LaunchToMenu() {
  // Written before Launch, so that the App finds it in the store of the device it is built on.
  Store().SetInt("GuideFirstRun", 1);
  Launch();
  // The wait below ends when this reference turns empty, which is how the end of the splash shows.
  const Ref<Node> splash = Scene::Current().Root().Find("Splash");
  if (!RunUntil([&] { return !splash; })) throw std::runtime_error("The splash never gave way to the menu");
}

void GameTest::Stop() {
  Drive().Close();
  Kill();
}

void GameTest::Kill() {
  app.reset();
  Detach();
}

void GameTest::Restart() {
  Stop();
  Start();
}

std::string GameTest::TopPanel() const {
  const AbstractUIPanel* top = GetService<IUIService>().CurrentUIPanel();
  return top ? top->ClassName() : "";
}

void GameTest::AwaitPanel(std::string_view className) {
  if (RunUntil([&] { return TopPanel() == className && !GetService<IUIService>().IsLockInput(); })) return;
  const GameState state = State();
  throw std::runtime_error(fmt::format("{} never came to rest on top; the stack is {} and input is {}", className,
                                       state.panels, state.locked ? "locked" : "free"));
}

}  // namespace radever
