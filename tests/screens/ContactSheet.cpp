#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/Renderer.h"
#include "screens/ScreenTour.h"
#include "screens/Sheet.h"

namespace radever {
namespace {

/// The screens that the art director looks at, by name.
const std::map<std::string, TourScreen, std::less<>>& Screens() {
  static const std::map<std::string, TourScreen, std::less<>> screens{
      {"phone", {}},
      {"notch", {.size = {1080, 2400}, .safeArea = {.origin = {0, 48}, .size = {1080, 2400 - 48 - 110}}}},
      {"tablet", {.size = {1536, 2048}, .safeArea = {.size = {1536, 2048}}}},
      {"wide", {.size = {1280, 720}, .safeArea = {.size = {1280, 720}}}},
  };
  return screens;
}

class ContactSheet : public ScreenTour {};

// tools/contact-sheet names the file, the screen, the background and the language; by default it is a phone in
// English by the lake, and the sheet lands in the test's own folder. Beside the sheet, a folder of the same name holds
// each stop at full size, numbered as in the index. Each line of the index gives a stop's number, the draw calls of its
// picture and its name.
TEST_F(ContactSheet, ShowsEveryStopOfTheWalkInOrder) {
  const auto screen = Screens().find(Setting("RADEVER_SHEET_SCREEN", "phone"));
  ASSERT_NE(screen, Screens().end()) << "The screens are phone, notch, tablet and wide";
  TourScreen seenOn = screen->second;
  seenOn.background = std::stoi(Setting("RADEVER_SHEET_BACKGROUND", "0"));
  const std::filesystem::path file = Setting("RADEVER_SHEET", (folder / "sheet.png").string());
  const std::string languageName = Setting("RADEVER_SHEET_LANGUAGE", "English");
  int language = 0;
  while (language < LanguageCount && NameOf(static_cast<LanguageEnum>(language)) != languageName) ++language;
  ASSERT_LT(language, LanguageCount) << languageName << " is no language of the game";

  std::vector<platform::Picture> shots;
  const std::filesystem::path fullSize = std::filesystem::path{file}.replace_extension();
  std::filesystem::create_directories(fullSize);
  std::ofstream index(std::filesystem::path{file}.replace_extension(".txt"));
  Walk(
      static_cast<LanguageEnum>(language),
      [&](const std::string& stop) {
        shots.push_back(Capture());
        index << shots.size() << ' ' << Engine::Current().Renderer().DrawCalls() << ' ' << stop << '\n';
        const auto name = fullSize / fmt::format("{:02}-{}.png", shots.size(), stop);
        std::ofstream(name, std::ios::binary) << Device().Pictures().EncodePng(shots.back());
      },
      seenOn);

  const platform::Picture sheet = Compose(Device().Pictures(), shots, 6, 4);
  std::ofstream(file, std::ios::binary) << Device().Pictures().EncodePng(sheet);
  EXPECT_EQ(Device().Pictures().Load(file.string(), std::max(sheet.width, sheet.height)).width, sheet.width);
  EXPECT_GE(shots.size(), 40u);
}

}  // namespace
}  // namespace radever
