/*
 * Checks text from markup parsing through line breaking and shaping to the pixels on screen. Most
 * tests build a TextLayout and read its measurements, while the tint and atlas tests put a Label
 * in the scene and sample snapshots. Fonts::Current() is state shared between layouts: changing
 * its language outdates those already built, and a full atlas moves on to another texture. Tests
 * of such changes therefore keep something made beforehand to compare with.
 */
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "render/RenderTest.h"

namespace radever {
namespace {

using TextTest = RenderTest;

constexpr float Unbounded = TextLayout::Unbounded;

class Label final : public Drawable {
 public:
  Label(std::string_view text, TextStyle style) : layout{text, std::move(style)} {}

 private:
  void BuildMesh(Mesh& mesh) override { layout.AddTo(mesh, {}, PixelsPerUnit()); }

  TextLayout layout;
};

TEST(MarkupTest, KeepsWhatIsNoTagAndSurvivesWhatIsUnbalanced) {
  // Only a complete, valid tag is removed, even without its partner. "-1-1-1" has the six
  // characters of a colour, so a number parser that accepts signs could mistake it for one.
  const std::pair<std::string_view, std::string_view> cases[]{{"a<color=#F00>b</color>c", "abc"},
                                                              {"<color=#FF0000>open", "open"},
                                                              {"stray</color>", "stray"},
                                                              {"<color=#FF0000", "<color=#FF0000"},
                                                              {"<color=#GG0000>x", "<color=#GG0000>x"},
                                                              {"<color=#-1-1-1>", "<color=#-1-1-1>"},
                                                              {"<color=#>1 < 2", "<color=#>1 < 2"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(Markup::Parse(text).plain, plain);

  // Offsets count in the plain text "abcde", not in the marked-up source. Closing the inner tag
  // brings back the outer colour, so d is red again.
  const auto nested = Markup::Parse("a<color=#F00>b<color=#0000FFFF>c</color>d</color>e");
  const std::array<std::optional<Color>, 5> colors{std::nullopt, Red, Blue, Red, std::nullopt};
  for (size_t offset = 0; offset < colors.size(); ++offset) EXPECT_EQ(nested.ColorAt(offset), colors[offset]);
}

TEST_F(TextTest, WrapsThenShrinksThenReportsThatItIsClipped) {
  const std::string_view text = "No more moves are left";
  const TextStyle style{.size = 40, .minSize = 20};
  const TextLayout wrapped{text, style, {300, 200}};
  EXPECT_EQ(wrapped.FontSize(), 40);
  EXPECT_EQ(wrapped.LineCount(), 2);

  // The width must come within 20 of the limit, so a size that merely fits is not enough: the text
  // has to shrink no more than needed.
  const TextLayout shrunk{text, style, {300, 40}};
  EXPECT_THAT(shrunk.FontSize(), testing::AllOf(testing::Gt(20), testing::Lt(40)));
  EXPECT_THAT(shrunk.Size().x, testing::AllOf(testing::Gt(280), testing::Le(300)));
  EXPECT_FALSE(shrunk.IsClipped());

  EXPECT_TRUE(TextLayout(text, style, {100, 30}).IsClipped());
  // Height is no limit here; a single word wider than 100 even at size 20 has nowhere to break.
  EXPECT_TRUE(TextLayout("Unpronounceable", style, {100, Unbounded}).IsClipped());
  const TextLayout natural{text, style};
  // A box of exactly the natural size must not wrap or shrink the text through rounding.
  EXPECT_EQ(TextLayout(text, style, natural.Size()).Size(), natural.Size());
}

TEST_F(TextTest, AOneLineTextShrinksBeforeItWrapsAndWrapsBeforeItClips) {
  const TextStyle style{.size = 40, .minSize = 20, .oneLineFirst = true};
  const TextLayout shrunk{"Watch the ad", style, {200, 100}};
  EXPECT_EQ(shrunk.LineCount(), 1);
  EXPECT_THAT(shrunk.FontSize(), testing::AllOf(testing::Ge(20), testing::Lt(40)));
  EXPECT_FALSE(shrunk.IsClipped());

  const TextLayout wrapped{"Privacy policy of the game", style, {200, 100}};
  EXPECT_EQ(wrapped.LineCount(), 2);
  EXPECT_FALSE(wrapped.IsClipped());
}

TEST_F(TextTest, EveryScriptHasGlyphsAndBreaksIntoLines) {
  // The Thai and Japanese samples contain no spaces, so their breaks have to come from the script
  // itself.
  for (const std::string_view text :
       {"لا توجد حركات أخرى على اللوحة", "बोर्ड पर कोई चाल नहीं बची है", "இனி எந்த நகர்வும் இல்லை",
        "ไม่มีการเคลื่อนไหวเหลืออยู่บนกระดาน", "これ以上動かせる牌がありません", "더 이상 움직일 수 없습니다"}) {
    const TextLayout layout{text, {}, {260, Unbounded}};
    EXPECT_EQ(layout.MissingGlyphs(), 0) << text;
    EXPECT_GT(layout.LineCount(), 1) << text;
    EXPECT_FALSE(layout.IsClipped()) << text;
  }
  EXPECT_TRUE(Fonts::Current().HasGlyphs("Aé 🌸\n"));
  EXPECT_FALSE(Fonts::Current().HasGlyphs("A\U0010FFF0"));
}

TEST_F(TextTest, TheCaretFollowsTheDirectionOfTheScript) {
  const TextLayout latin{"abc", {}};
  EXPECT_FLOAT_EQ(latin.CaretX(3, {}) - latin.CaretX(0, {}), latin.Size().x);
  // Caret offsets are bytes: three Hebrew letters of two bytes each end at 6. The text starts at
  // its right edge, hence the reversed subtraction.
  const TextLayout hebrew{"אבג", {}};
  EXPECT_FLOAT_EQ(hebrew.CaretX(0, {}) - hebrew.CaretX(6, {}), hebrew.Size().x);
}

TEST_F(TextTest, AnyBytesAreSafeAndTagsAreOptIn) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero byte inside its text. In the last case the tag splits a
  // character, so removing it joins E2 80 and AE into U+202E, a direction override, before a
  // truncated sequence. Nothing is asserted: the layouts and meshes only have to be completed.
  for (const std::string_view text : {""sv, "\n"sv, "\xFF\xC3"sv, "a\0b"sv, "\xE2\x80<color=#F00>\xAE\xF0\x9F"sv}) {
    Mesh mesh;
    TextLayout{text, {.minSize = 10, .colorTags = true, .outline = 2}, {0, -5}}.AddTo(mesh, {}, 1);
  }
  EXPECT_EQ(TextLayout("<color=#F00>me", {}).PlainText(), "<color=#F00>me");
}

TEST_F(TextTest, TheLanguageChoosesTheFormOfHanCharacters) {
  const auto form = [](std::string language) {
    Fonts::Current().SetLanguage(std::move(language));
    return Fonts::Current().Shape({.text = "直"})->lines.at(0).glyphs.at(0).id.index;
  };
  const TextLayout before{"直", {}};
  // Each call sets its own language before shaping, so the order in which the arguments are
  // evaluated does not matter.
  EXPECT_NE(form("ja"), form("zh-CN"));
  EXPECT_TRUE(before.IsOutdated());
}

TEST_F(TextTest, TheTintColoursTheLettersButNotTheirOutlineOrTags) {
  const Color green{0, 1, 0};
  const TextStyle style{.size = 200, .colorTags = true, .outline = 12, .outlineColor = green};
  Instantiate<Label>(Draft{}.Scaled(1 / 48.f).With<Label>("I<color=#00F>I</color>", style)).SetColor(Red);
  const Snapshot shot;
  EXPECT_THAT(shot.At({-0.8f, 0}), Is(Red));
  EXPECT_THAT(shot.At({0.8f, 0}), Is(Blue));
  // At 1/48 scale the outline of 12 is a quarter of a unit, and this point falls in that band
  // above the blue letter.
  EXPECT_THAT(shot.At({0.8f, 1.6f}), Is(green));
}

TEST_F(TextTest, TextStaysRightWhenTheAtlasGrowsInMidFrameOrFillsUp) {
  Instantiate(Draft{}.Scaled(1 / 48.f).With<Label>("I", TextStyle{.size = 200}));
  const Snapshot before;
  const auto first = Fonts::Current().Atlas().CurrentTexture();
  const int firstHeight = first->Height();
  // Out of view, so it can alter the picture only through the atlas, whose texture grows in place.
  Instantiate(Draft{}.At(0, 100).With<Label>("ABCDEFGHKMNOPQRSTUVWXYZ", TextStyle{.size = 250, .outline = 4}));
  EXPECT_TRUE(Snapshot{}.picture.rgba == before.picture.rgba);
  EXPECT_GT(first->Height(), firstHeight);

  // Each new size needs new glyphs, until the atlas gives up its first texture. Even the mesh
  // built during that switch must name the current one.
  for (float size = 256; Fonts::Current().Atlas().CurrentTexture() == first; --size) {
    Mesh mesh;
    TextLayout{"ABCDEFGHKMNOPQRSTUVWXYZ", {.size = size}}.AddTo(mesh, {}, 1);
    EXPECT_EQ(mesh.texture, Fonts::Current().Atlas().CurrentTexture());
  }
  // Makes sure the comparison below is not between two empty pictures.
  EXPECT_THAT(before.At({}), Is(Color::White()));
  EXPECT_TRUE(Snapshot{}.picture.rgba == before.picture.rgba);
}

}  // namespace
}  // namespace radever
