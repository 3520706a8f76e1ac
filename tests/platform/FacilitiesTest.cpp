/*
 * Checks the desktop services one at a time: files, zip archives, pictures, window events and the
 * readying of memory pages. The tests share nothing but helpers, and those that need files make a
 * temporary folder of their own. Most of them pair a good input with damaged or oversized ones,
 * which have to end in a runtime_error.
 */
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zip.h>

#include "platform/desktop/HeadlessDevice.h"
#include "platform/desktop/HeadlessWindow.h"
#include "platform/desktop/LocalFiles.h"
#include "platform/desktop/SdlPictures.h"
#include "platform/desktop/ZipArchives.h"
#include "support/TempFolder.h"

namespace radever::platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(LocalFiles, NoPathLeavesItsFolder) {
  const TempFolder folder;
  const auto secret = folder.Write("secret", "x");
  folder.Write("assets/texts/a.json", "{}");
  LocalFiles files(folder / "data", folder / "assets");
  // Covers stepping out directly and through a subfolder, an absolute path, an empty one, the
  // folder itself and a null character inside. The s suffix keeps the last at three characters,
  // where a plain literal would end at "a".
  for (const std::string& path : {"../secret"s, "a/../../secret"s, secret.string(), ""s, "."s, "a\0b"s}) {
    // Looking answers nothing, while changing throws.
    EXPECT_FALSE(files.Exists(path) || files.Read(path) || files.ReadAsset(path)) << path;
    EXPECT_THROW(files.Write(path, "y"), std::runtime_error) << path;
    EXPECT_THROW(files.Remove(path), std::runtime_error) << path;
  }
  EXPECT_EQ(ReadFile(secret), "x");
  EXPECT_THAT(files.ListAssets(""), ElementsAre("texts/a.json"));
}

TEST(LocalFiles, ABackgroundWriteReportsItsEndAndLeavesNoDraft) {
  const TempFolder folder;
  LocalFiles files(folder.Path(), {});
  files.CreateFolder("bundles");
  files.WriteAsync("bundles/a", "bytes").get();
  EXPECT_EQ(files.Read("bundles/a"), "bytes");
  // A file cannot take the place of a folder, and the failure reaches the caller through get().
  EXPECT_THROW(files.WriteAsync("bundles", "over a folder").get(), std::runtime_error);
  files.Remove("bundles");
  // An empty folder also shows that the failed write left nothing beside its target.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

std::string Zip(const Archive& files) {
  const TempFolder folder;
  zip_t* zip = zip_open((folder / "a.zip").c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : files) {
    // The final 0 leaves ownership of the bytes here, and libzip reads them no earlier than
    // zip_close, so the archive passed in must live until then.
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
  }
  zip_close(zip);
  return *ReadFile(folder / "a.zip");
}

TEST(ZipArchives, UnpacksWithinItsLimitsAndRefusesDamage) {
  const ZipArchives archives;
  const Archive files{{"a.json", "plain"}, {"art/b.png", std::string(100'000, 0)}};
  const std::string zip = Zip(files);
  // The contents are 5 + 100,000 bytes, so both limits are met exactly and still allowed. One byte
  // or one file less is refused below.
  EXPECT_TRUE(archives.Unpack(zip, {.maxFiles = 2, .maxBytes = 100'005}) == files);
  EXPECT_THROW(archives.Unpack(zip, {.maxBytes = 100'004}), std::runtime_error);
  EXPECT_THROW(archives.Unpack(zip, {.maxFiles = 1}), std::runtime_error);
  // Nothing at all, an archive without its last 9 bytes, and one with two bytes overwritten
  // shortly after the first "a.json", which damages the entry and not the directory at the end.
  for (const std::string& bad :
       {""s, zip.substr(0, zip.size() - 9), std::string(zip).replace(zip.find("a.json") + 7, 2, "??")}) {
    EXPECT_THROW(archives.Unpack(bad), std::runtime_error);
  }
}

TEST(SdlPictures, APngComesBackExactlyUnlessItIsTooLargeOrCut) {
  const SdlPictures pictures;
  // The alphas are 255, 128 and 0, and the last pixel has a colour that must survive although it
  // is invisible.
  const Picture picture{3, 1, {255, 0, 0, 255, 0, 200, 0, 128, 1, 2, 3, 0}};
  const std::string png = pictures.EncodePng(picture);
  EXPECT_EQ(pictures.Decode(png, 3).rgba, picture.rgba);
  EXPECT_THROW(pictures.Decode(png, 2), std::runtime_error);
  // The last two cut the PNG inside its header and after it, so a readable size alone must not be
  // enough.
  for (const std::string& bad : {""s, "GIF89a"s, "\xFF\xD8\xFF\xE1\xFF\xFF"s, png.substr(0, 20), png.substr(0, 45)}) {
    EXPECT_THROW(pictures.Decode(bad), std::runtime_error);
  }
}

TEST(SdlPictures, APhotoTakenSidewaysComesOutUpright) {
  const SdlPictures pictures;
  const TempFolder folder;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGB888);
  // The left half is white and the rest stays black, which makes the direction of a turn visible.
  const SDL_Rect leftHalf{0, 0, 16, 16};
  SDL_FillRect(surface, &leftHalf, 0xFFFFFF);
  IMG_SaveJPG(surface, (folder / "a.jpg").c_str(), 90);
  SDL_FreeSurface(surface);
  const auto turnClockwise =
      "\xFF\xE1\0\x1E"
      "Exif\0\0"
      "II*\0\x08\0\0\0"
      "\x01\0"
      "\x12\x01\x03\0\x01\0\0\0\x06\0\0\0"s;

  // The orientation block goes right behind the two bytes that open a JPEG. A quarter turn
  // clockwise makes 32 by 16 into 16 by 32 and brings the white left half to the top.
  const Picture photo = pictures.Decode(ReadFile(folder / "a.jpg")->insert(2, turnClockwise));
  EXPECT_EQ(std::pair(photo.width, photo.height), std::pair(16, 32));
  EXPECT_GT(photo.rgba.front(), 240);
  // Counted from the end, index 3 is the red of the last pixel. The limits leave room for JPEG
  // losses.
  EXPECT_LT(photo.rgba.rbegin()[3], 15);
}

TEST(SdlPictures, ScalingAveragesWithoutTheColourOfInvisiblePixels) {
  const SdlPictures pictures;
  // Alpha averages to (254 + 0) / 2 = 127. Colours are weighted by alpha, so red stays 200 and the
  // invisible green adds nothing.
  EXPECT_THAT(pictures.Scale({2, 1, {200, 0, 0, 254, 0, 255, 0, 0}}, 1, 1).rgba, ElementsAre(200, 0, 0, 127));
  EXPECT_THAT(pictures.Scale({7, 3, std::vector<std::uint8_t>(84, 90)}, 3, 11).rgba, testing::Each(90));
}

TEST(DesktopWindow, TurnsWhateverTheSystemReportsIntoOrderlyEvents) {
  using enum WindowEvent::Kind;
  HeadlessWindow window({100, 100});
  // A release or move without a press gives no event, nor does gaining focus that is already held.
  window.Release();
  window.Move({1, 1});
  window.SetFocused(true);
  window.Press({2, 2});
  window.Move({3, 3});
  // The second press comes while the first is still down and is dropped, so one release ends both.
  window.Press({4, 4});
  window.Release();
  // Pausing takes the focus first, and focus reported during the pause gives no event; resuming
  // brings it back.
  window.SetPaused(true);
  window.SetFocused(true);
  window.SetPaused(false);
  // Quitting also passes through loss of focus and pause, and nothing follows it.
  window.RequestQuit();
  window.SetPaused(false);

  std::vector<WindowEvent::Kind> kinds;
  while (const auto event = window.NextEvent()) kinds.push_back(event->kind);
  EXPECT_THAT(kinds, ElementsAre(PointerDown, PointerMove, PointerUp, FocusLost, Pause, Resume, FocusGained, FocusLost,
                                 Pause, Quit));
}

TEST(DesktopDevice, ReadiesPagesWholeInsideWhatItIsGivenAndChangesNoByte) {
  const TempFolder folder;
  HeadlessDevice device({.dataDir = folder.Path()});
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  constexpr size_t Pages = 8;
  void* mapped = mmap(nullptr, Pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  // Page by page, as large pages would be found in a piece.
  madvise(mapped, Pages * page, MADV_NOHUGEPAGE);
  const std::span memory(static_cast<std::uint8_t*>(mapped), Pages * page);
  // Tries the request on one page, as older kernels reject it.
  if (madvise(mapped, page, MADV_POPULATE_WRITE) != 0) {
    munmap(mapped, memory.size());
    GTEST_SKIP() << "This kernel readies no pages ahead";
  }
  // Gives the tried page back, so that the write below leaves the third page as the sole one in
  // memory.
  madvise(mapped, page, MADV_DONTNEED);
  memory[2 * page + 7] = 42;
  const auto resident = [&] {
    std::array<unsigned char, Pages> found{};
    EXPECT_EQ(mincore(mapped, memory.size(), found.data()), 0);
    std::string pages;
    for (const unsigned char each : found) pages += (each & 1) ? '+' : '.';
    return pages;
  };
  ASSERT_EQ(resident(), "..+.....");

  // From within the second page to within the seventh: the pages it only reaches into are left alone.
  device.ReadyPages(memory.subspan(page + 1, 5 * page));
  // The span runs from byte 1 of page 1 to byte 1 of page 6, counted from zero, so pages 2 to 5
  // are whole.
  EXPECT_EQ(resident(), "..++++..");
  EXPECT_EQ(memory[2 * page + 7], 42);
  // Comes after the residency check because counting touches the pages itself.
  EXPECT_EQ(std::count(memory.begin(), memory.end(), 0), memory.size() - 1);
  munmap(mapped, memory.size());
}

}  // namespace
}  // namespace radever::platform
