#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "flow/FlowTest.h"
#include "player/localization/LanguageEnum.h"

namespace radever {

/// What a walk of the screens is seen on.
struct TourScreen {
  glm::ivec2 size{1080, 1920};
  platform::ScreenArea safeArea{.size = size};  ///< From the bottom left.
  int background = 0;
};

/// Walks the real game through every panel and its main states, as a player meets them: the tutorial of a fresh
/// install, then the morning of a seasoned player with all its pop-ups, the menu and its panels, the three events, and
/// a level of each mode to its end. At each stop the screen has come to rest.
class ScreenTour : public FlowTest {
 public:
  using Visit = std::function<void(const std::string& stop)>;

  using Screen = TourScreen;

 protected:
  /// Runs the whole walk in the language, calling `visit` at each stop.
  void Walk(LanguageEnum language, const Visit& visit, const Screen& screen = {});

 private:
  void FirstRun();
  void MorningPopUps();
  void MenuScreens();
  void EventScreens();
  void GameScreens();
  void ResultScreens();
  /// Brings the day's first quest to its target, unannounced.
  void MeetFirstQuest();

  /// Lets the animations end and calls the visitor.
  void Arrive(const std::string& stop);
  /// Taps the button and arrives at the panel that it opens.
  void Reach(std::string_view button, const std::string& panel);
  void OpenMenu();
  /// Closes the panel on top with the back key.
  void Close();
  /// Readies the next start: its screen, background and language.
  void Prepare();

  LanguageEnum language = LanguageEnum::English;
  Visit visit;
  Screen screen;
};

}  // namespace radever
