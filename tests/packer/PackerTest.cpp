/*
 * Writes small source trees to a temporary folder, runs the packer on them as a separate process,
 * and checks its exit status, its error text, the JSON index and the pixels of the pages. Write
 * fills the "in" folder, Pack turns it into "out", and the other helpers read from there. The
 * index is parsed again at each call, so a path or entry needed from before a second Pack has to
 * be saved first.
 */
#include <cairo.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/render/Mipmaps.h"
#include "platform/desktop/SdlPictures.h"

namespace radever {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The colour is inserted as it stands, so it may also be a reference such as url(#felt).
std::string Square(std::string_view colour) {
  return fmt::format(R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="{}"/></svg>)", colour);
}

/// Runs the real packer on a folder of its own.
class PackerTest : public testing::Test {
 protected:
  // The folder is named after the process, so tests run one after another in it share the name and
  // rely on this removal for an empty start.
  ~PackerTest() override { fs::remove_all(root); }

  void Write(const fs::path& file, std::string_view text) const {
    fs::create_directories((root / "in" / file).parent_path());
    std::ofstream{root / "in" / file} << text;
  }

  // A file that cannot be opened reads as an empty string.
  std::string Read(const fs::path& file) const {
    std::ifstream stream{root / file};
    return {std::istreambuf_iterator<char>{stream}, {}};
  }

  // Quotes keep each path one word for the shell, while the flags stay unquoted so that they can
  // be none or several. The shell creates the errors file before the packer starts, so the root
  // must exist, which a Write beforehand ensures.
  bool Pack(std::string_view flags = "") const {
    const auto command = fmt::format("'{0}' {3} '{1}/in' '{1}/out' '{2}' 2>'{1}/errors'", RADEVER_PACKER, root.c_str(),
                                     RADEVER_ART, flags);
    return std::system(command.c_str()) == 0;
  }

  nlohmann::json Catalogue() const { return nlohmann::json::parse(Read("out/sprites.json")); }
  nlohmann::json Entry(const std::string& address) const { return Catalogue()["sprites"].at(address); }

  // The entry holds a number that indexes the list of page files, whose names are relative to
  // "out".
  fs::path PageOf(const std::string& address) const {
    return root / "out" / Catalogue()["pages"].at(Entry(address)["page"].get<int>()).get<std::string>();
  }

  /// The ARGB pixel at (x, y) from the sprite's top left.
  std::uint32_t Pixel(const std::string& address, int x, int y) const {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> page{
        cairo_image_surface_create_from_png(PageOf(address).c_str()), cairo_surface_destroy};
    // The rectangle is x, y, width and height in page pixels. Coordinates may be negative or
    // beyond the size to look into the gutter: for a sprite at (8, 8), the pixel (-4, -4) is (4,
    // 4) on the page.
    const auto rect = Entry(address)["rect"].get<std::array<int, 4>>();
    const int offset = (rect[1] + y) * cairo_image_surface_get_stride(page.get()) + (rect[0] + x) * 4;
    std::uint32_t pixel = 0;
    // Cairo keeps a pixel as one 32-bit number in the machine's byte order, so copying it whole
    // gives alpha, red, green and blue from the highest byte down, with the colours already
    // multiplied by alpha.
    std::memcpy(&pixel, cairo_image_surface_get_data(page.get()) + offset, sizeof pixel);
    return pixel;
  }

  /// Every page is as large as the index says.
  void ExpectPageSizes() const {
    const auto catalogue = Catalogue();
    // Stops here on a mismatch, as the loop uses one index for both lists.
    ASSERT_EQ(catalogue["pageSizes"].size(), catalogue["pages"].size());
    for (std::size_t i = 0; i < catalogue["pages"].size(); ++i) {
      const auto file = root / "out" / catalogue["pages"][i].get<std::string>();
      const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> page{
          cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy};
      EXPECT_EQ(catalogue["pageSizes"][i],
                (nlohmann::json{cairo_image_surface_get_width(page.get()), cairo_image_surface_get_height(page.get())}))
          << file;
    }
  }

  const fs::path root = fs::temp_directory_path() / fmt::format("radever-packer-{}", getpid());
};

TEST_F(PackerTest, DrawsFilesSheetsAndGeneratorsAndCopiesTheRest) {
  Write("art/a/red.svg", Square("red"));
  Write("art/a/sheet.svg", R"(<svg density="2">
    <sprite id="blue" viewBox="0 0 20 10" border="1 2 3 4"><rect width="20" height="10" fill="blue"/></sprite>
    <sprite id="heart" viewBox="-10 -10 20 20"><emoji size="20">💚</emoji></sprite></svg>)");
  // The generator prints a picture that uses the gradient "felt" without defining it, so the
  // packer has to supply it.
  Write("art/a/made.py", "print('" + Square("url(#felt)") + "')");
  Write("texts/English.json", "{}");
  ASSERT_TRUE(Pack()) << Read("errors");

  EXPECT_EQ(Catalogue()["pages"].size(), 1U);
  EXPECT_EQ(Entry("blue")["size"], (nlohmann::json{20, 10}));
  EXPECT_EQ(Entry("blue")["border"], (nlohmann::json{1, 2, 3, 4}));
  // A width of 20 units at density 2 takes 40 pixels on the page, while the size above stays in
  // units.
  EXPECT_EQ(Entry("blue")["rect"][2], 40);
  EXPECT_EQ(Pixel("red", -4, -4), 0xFFFF0000) << "edges are repeated into the gutter";
  // The sprite covers 40 by 20 pixels, so its last pixel is (39, 19) and this one lies four
  // further out on both axes, in the gutter.
  EXPECT_EQ(Pixel("blue", 43, 23), 0xFF0000FF);
  // The shift binds before the mask, so this is the green byte at the middle of a 40 by 40 sprite.
  EXPECT_GT(Pixel("heart", 20, 20) >> 8 & 0xFF, 128U) << "a colour glyph is not drawn black";
  EXPECT_EQ(Pixel("made", 5, 5) >> 24, 0xFFU) << "shared gradients are in reach";
  EXPECT_EQ(Read("out/texts/English.json"), "{}");
  EXPECT_FALSE(fs::exists(root / "out/art"));
  ExpectPageSizes();
}

TEST_F(PackerTest, SpillsAFullAtlasOntoMorePagesWithoutOverlap) {
  // Each name is used as file name, address and fill, and must match the ARGB value beside it.
  const std::map<std::string, std::uint32_t> colours{
      {"red", 0xFFFF0000}, {"lime", 0xFF00FF00}, {"blue", 0xFF0000FF}, {"aqua", 0xFF00FFFF}, {"white", 0xFFFFFFFF}};
  for (const auto& [name, value] : colours) {
    Write("art/a/" + name + ".svg",
          fmt::format(R"(<svg viewBox="0 0 1 1" density="900"><rect width="1" height="1" fill="{}"/></svg>)", name));
  }
  ASSERT_TRUE(Pack()) << Read("errors");

  EXPECT_EQ(Catalogue()["pages"].size(), 2U);
  for (const auto& [name, value] : colours) {
    // Opposite corners of the 900-pixel square would show a neighbour's colour if two squares
    // overlapped.
    EXPECT_EQ(Pixel(name, 0, 0), value);
    EXPECT_EQ(Pixel(name, 899, 899), value);
  }
  ExpectPageSizes();
}

TEST_F(PackerTest, RedrawsOnlyThePagesThatChanged) {
  Write("art/a/kept.svg", Square("red"));
  // The two pictures lie in different folders to get pages of their own; on a shared page the
  // change would redraw both.
  Write("art/b/changed.svg", Square("red"));
  ASSERT_TRUE(Pack());
  const fs::path oldPage = PageOf("changed");
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours{1};
  // An hour in the past makes a rewrite visible even where file times are coarse.
  fs::last_write_time(PageOf("kept"), longAgo);
  // Read back instead of reusing longAgo, because the file system may round the time it stores.
  const auto drawnAt = fs::last_write_time(PageOf("kept"));

  Write("art/b/changed.svg", Square("blue"));
  ASSERT_TRUE(Pack());
  EXPECT_EQ(Pixel("changed", 5, 5), 0xFF0000FF);
  // The page with the new picture has another file name, and the one it replaces must be gone.
  EXPECT_FALSE(fs::exists(oldPage));
  EXPECT_TRUE(fs::last_write_time(PageOf("kept")) == drawnAt);
}

TEST_F(PackerTest, WritesEachPagesFirstMipmapBesideItAsTheGameWouldMakeIt) {
  // Soft edges and colours under every alpha on one page; on another a picture that fills its page, whose files drop
  // the alpha; and a picture that goes to a file of its own, which has no mipmaps.
  Write("art/a/soft.svg", R"(<svg viewBox="0 0 10 10" density="7"><rect width="3" height="10" fill="#e52"/>
    <circle cx="5" cy="5" r="4.3" fill="#3c8" fill-opacity="0.6"/></svg>)");
  Write("art/b/lake.svg", R"(<svg viewBox="0 0 32 16" density="3"><rect width="32" height="16" fill="#147"/>
    <circle cx="16" cy="8" r="6" fill="#fd3"/></svg>)");
  Write("art/c/icon.svg", R"(<svg viewBox="0 0 8 8" file="icon.png"><rect width="8" height="8" fill="red"/></svg>)");
  ASSERT_TRUE(Pack("--half-pages")) << Read("errors");

  const platform::SdlPictures pictures;
  const auto pages = Catalogue()["pages"];
  // Three pictures give two pages, since the icon goes to its own file.
  ASSERT_EQ(pages.size(), 2U);
  // Byte 25 of a PNG is its colour type: 8 bytes of signature, 8 of chunk length and name, 8 of
  // width and height, and 1 of bit depth come before it.
  const auto colourType = [this](const std::string& file) { return static_cast<int>(Read("out/" + file).at(25)); };
  constexpr int Rgb = 2, Rgba = 6;
  int softPixels = 0;
  for (const auto& entry : pages) {
    const std::string page = entry.get<std::string>();
    platform::Picture full = pictures.Decode(Read("out/" + page));
    // The remainder is zero only for alpha 0 and 255, so this counts the pixels in between.
    // Without them the comparison would say little about rounding.
    for (std::size_t alpha = 3; alpha < full.rgba.size(); alpha += 4) softPixels += full.rgba[alpha] % 255 != 0;
    // The full page is stored with plain colours and its half with multiplied ones, so the
    // multiplication comes before halving and the decoded half is compared as it is.
    PremultiplyAlpha(full.rgba);
    const platform::Picture expected = Halve(full), half = pictures.Decode(Read("out/" + HalfPageFile(page)));
    EXPECT_EQ(std::tie(half.width, half.height), std::tie(expected.width, expected.height)) << page;
    EXPECT_TRUE(half.rgba == expected.rgba) << page << " holds other pixels than the game would make of it";
    EXPECT_EQ(colourType(HalfPageFile(page)), colourType(page)) << page;
  }
  EXPECT_GT(softPixels, 100) << "the alpha between none and whole is covered";
  EXPECT_EQ(colourType(PageOf("lake").lexically_relative(root / "out").string()), Rgb);
  EXPECT_EQ(colourType(PageOf("soft").lexically_relative(root / "out").string()), Rgba);
  EXPECT_TRUE(fs::exists(root / "out/icon.png"));
  EXPECT_FALSE(fs::exists(root / "out" / HalfPageFile("icon.png")));

  const auto halfOf = [this](const std::string& address) {
    return root / "out" / HalfPageFile(PageOf(address).lexically_relative(root / "out").string());
  };
  // Both paths are taken before the next run, because PageOf would then answer from the new index.
  const fs::path oldHalf = halfOf("soft"), lakeHalf = halfOf("lake");
  Write("art/a/soft.svg", Square("blue"));
  // The source of this page is unchanged, so its missing half is the sole reason to draw it again.
  fs::remove(lakeHalf);
  ASSERT_TRUE(Pack("--half-pages"));
  EXPECT_FALSE(fs::exists(oldHalf)) << "a half goes with its page";
  EXPECT_TRUE(fs::exists(halfOf("soft")));
  EXPECT_TRUE(fs::exists(lakeHalf)) << "a page whose half is missing is drawn again";

  // Halves left by the earlier runs would otherwise spoil the check that none are written.
  fs::remove_all(root / "out");
  ASSERT_TRUE(Pack());
  for (const auto& file : fs::recursive_directory_iterator{root / "out"}) {
    EXPECT_FALSE(file.path().string().ends_with(".half.png")) << "only where they are asked for";
  }
}

TEST_F(PackerTest, AFaultySourceFailsTheBuildAndIsNamed) {
  struct Case {
    const char *file, *text, *complaint;
  };
  // The last case is faulty only in company: its name is already taken by the picture in art/a,
  // and an address may belong to one picture.
  for (const auto& [file, text, complaint] : {
           Case{"art/b/torn.svg", "<svg>\n<g></svg>", "torn.svg: line 2"},
           Case{"art/b/failing.py", "raise SystemExit(3)", "failing.py"},
           Case{"art/b/sizeless.svg", "<svg><sprite id='x'/></svg>", "viewBox"},
           Case{"art/b/huge.svg", "<svg viewBox='0 0 9000 10'/>", "huge must be"},
           Case{"art/b/sound.svg", "<svg viewBox='0 0 1 1'/>", "sound is in both"},
       }) {
    // Starts each case afresh; a faulty file left from the case before would fail the run in place
    // of this one.
    fs::remove_all(root);
    Write("art/a/sound.svg", Square("red"));
    Write(file, text);
    EXPECT_FALSE(Pack()) << file;
    EXPECT_THAT(Read("errors"), HasSubstr(complaint));
    // A failed run leaves no index that could pass for a finished one.
    EXPECT_FALSE(fs::exists(root / "out/sprites.json"));
  }
}

}  // namespace
}  // namespace radever
