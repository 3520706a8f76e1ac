/*
 * Checks the path of a user's picture from the gallery to the menu background. The tests put a
 * file into the simulated gallery, pick it through the icon picker service, and look at the
 * sprite, the theme setting, the saved customImage file and the log. Failing picks, a damaged
 * saved file, permission answers and the cropping helper are covered as well.
 */
#include "engine/render/Texture.h"
#include "player/localization/ILocalizationService.h"
#include "player/photo/GalleryUtils.h"
#include "player/photo/ICustomIconPickerService.h"
#include "player/themes/IThemeDataService.h"
#include "screens/menu/UIMain.h"
#include "support/GameTest.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::SizeIs;

class PhotoTest : public GameTest {
 protected:
  std::string RedPng(int width, int height) {
    platform::Picture picture{width, height};
    for (int i = 0; i < width * height; ++i) picture.rgba.insert(picture.rgba.end(), {255, 0, 0, 255});
    return Device().Pictures().EncodePng(picture);
  }

  // The gallery hands over a path, so the bytes go into a real file first and its path becomes the
  // choice.
  void Offer(std::string_view bytes) { Device().Gallery().choice = folder.Write("holiday photo", bytes); }

  void Pick() {
    GetService<ICustomIconPickerService>().PickPhoto();
    Frames(3);
  }

  void OpenMenu() {
    GetService<IUIService>().ShowUI<UIMain>();
    AwaitPanel("UIMain");
  }

  bool ScreenEdgeIsRed() {
    const platform::Picture screen = Capture();
    // First pixel of the middle row, at four bytes a pixel: on a 270 by 480 screen that is byte
    // 240 * 270 * 4 = 259200.
    const std::uint8_t* pixel = &screen.rgba[screen.height / 2 * screen.width * 4];
    return pixel[0] > 200 && pixel[1] < 40;
  }

  Sprite Photo() { return GetService<ICustomIconPickerService>().CurrentPhoto(); }
  int Background() { return GetService<IThemeDataService>().CurrentBg().Value(); }
};

TEST_F(PhotoTest, APickedPhotoIsScaledDownAndIsStillTheBackgroundAfterARestart) {
  options.size = {270, 480};
  Start();
  OpenMenu();
  Tap("BtnTheme");
  Tap("BtnBackground");
  EXPECT_FALSE(CanTap("ThemeBgCustomItem"));
  Offer(RedPng(4000, 300));
  Tap("ThemeBgCustomBtn");
  Frames(3);
  EXPECT_TRUE(CanTap("ThemeBgCustomItem"));

  // With the original gone, the restarted game can only show the photo from its own copy.
  std::filesystem::remove(Device().Gallery().choice);
  Restart();
  OpenMenu();
  EXPECT_EQ(Background(), ThemeConst::PhotoBg);
  // The long side is cut to 2048 and the other follows: 300 * 2048 / 4000 = 153.6, rounded to 154.
  EXPECT_EQ(Photo().Size(), Vec2(2048, 154));
  EXPECT_TRUE(ScreenEdgeIsRed());
}

TEST_F(PhotoTest, APickThatFailsLeavesThePhotoAndTheBackground) {
  Start();
  Offer(RedPng(8, 6));
  Pick();
  const Sprite photo = Photo();
  const auto file = Device().Files().Read("customImage");
  // Any value but PhotoBg would do: a failed pick that still switched the background would then
  // show.
  GetService<IThemeDataService>().CurrentBg().SetValue(2);

  const std::string png = RedPng(64, 64);
  // Bytes 16 to 23 of a PNG hold its width and height, high byte first. Both become 65536, which
  // would take 16 GiB at four bytes a pixel. The s suffix keeps the zero bytes in the string.
  const std::string enormous = png.substr(0, 16) + "\0\1\0\0\0\1\0\0"s + png.substr(24);
  for (const std::string& bytes : {"Dear diary"s, ""s, "RIFF"s, png.substr(0, png.size() / 2), enormous}) {
    log.Clear();
    Offer(bytes);
    Pick();
    EXPECT_THAT(log.Errors(), SizeIs(1));
  }

  // A folder in the file's place makes the write fail, whoever runs the test.
  const auto saved = options.dataDir / "customImage";
  // Compared before the next step, which deletes this file.
  EXPECT_EQ(Device().Files().Read("customImage"), file);
  std::filesystem::remove(saved);
  std::filesystem::create_directory(saved);
  Offer(png);
  Pick();
  EXPECT_TRUE(log.Contains("Failed to save texture: "));

  Device().Gallery().choice.clear();
  Pick();
  EXPECT_EQ(Photo(), photo);
  EXPECT_EQ(Background(), 2);
}

TEST_F(PhotoTest, ADamagedSavedPhotoGivesWayToTheLake) {
  // Setting and file must be in place before the start, as the game reads them from there.
  Store().SetInt("CurrentBg", ThemeConst::PhotoBg);
  Device().Files().Write("customImage", "rubbish");
  Start();
  OpenMenu();
  EXPECT_FALSE(Photo());
  EXPECT_EQ(Background(), 0);
  EXPECT_EQ(log.Count("Failed to load image at path "), 1);
}

TEST_F(PhotoTest, ThePickerOpensOnlyWithPermission) {
  using Permission = platform::Gallery::Permission;
  Start();
  auto& gallery = Device().Gallery();
  gallery.permitted = gallery.canRequest = false;
  Pick();
  Seconds(0.3);
  EXPECT_THAT(Texts(), Contains(GetService<ILocalizationService>().Get("gallery_permission_ios")));
  EXPECT_EQ(gallery.requests, 0);

  gallery.canRequest = true;
  for (const Permission answer : {Permission::Denied, Permission::ShouldAsk, Permission::Granted}) {
    gallery.answer = answer;
    Pick();
    // The count is not reset between rounds: it stays 0 for the first two answers and reaches 1
    // with Granted, which therefore has to come last.
    EXPECT_EQ(gallery.picks, answer == Permission::Granted);
  }
}

TEST_F(PhotoTest, AWebpIsAPictureToo) {
  Start();
  Offer("RIFF\34\0\0\0WEBPVP\70L\17\0\0\0\57\2\100\0\0\7\20\375\217\376\7\42\242\377\1\0"s);
  Pick();
  EXPECT_EQ(Photo().Size(), Vec2(3, 2));
}

TEST(GalleryUtils, ATargetShapeIsCutFromTheMiddle) {
  const Log::Capture log;
  const auto texture = Texture::Blank(400, 200);
  // The two numbers give a proportion, not a size in pixels. For 5:5 the height of 200 limits the
  // cut to 200 by 200; for 4:1 the width of 400 limits it to 400 by 100.
  const Sprite square = GalleryUtils::Texture2Sprite(texture, 5, 5);
  EXPECT_EQ(square.Size(), Vec2(200, 200));
  // Equal texture coordinates at the centre show that the same amount was cut from both sides.
  EXPECT_EQ(square.Uv({0.5f, 0.5f}), GalleryUtils::Texture2Sprite(texture).Uv({0.5f, 0.5f}));
  EXPECT_EQ(GalleryUtils::Texture2Sprite(texture, 4, 1).Size(), Vec2(400, 100));
}

}  // namespace
}  // namespace radever
