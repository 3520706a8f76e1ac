/*
 * Builds controls from Drafts, shows them on the test canvas, works them with taps, typing and
 * passing time, and compares what their listeners heard and what stands on the screen. Where a
 * control needs other nodes, it is added to the root Draft first, so that its caption, list or
 * text can be bound before the root is shown. LineEditor is tested on its own, without a canvas.
 */
#include "engine/toolkit/Animator.h"
#include "engine/toolkit/Dropdown.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/ToggleButton.h"
#include "support/CanvasTest.h"

namespace radever {
namespace {

using testing::ElementsAre;
using ControlsTest = CanvasTest;

TEST_F(ControlsTest, AClickFlipsAToggleButNeverClearsARadio) {
  // Both kinds get the same two taps. The second one turns a plain toggle off again, while a radio
  // that is already on stays on and reports nothing.
  for (const bool radio : {false, true}) {
    auto& toggle = Show(Draft{}.Size(100, 100).With<ToggleButton>({.radio = radio})).Require<ToggleButton>();
    std::vector<bool> heard;
    toggle.onValueChanged.Add([&](bool on) { heard.push_back(on); });
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(heard, (radio ? std::vector{true} : std::vector{true, false}));
  }
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAnyClick) {
  const Draft root = Draft{"dropdown"}.Size(300, 100);
  auto& dropdown = root.Add<Dropdown>();
  dropdown.rowTemplate = [](const std::string& label, bool) { return Draft{label}.Size(300, 100); };
  Show(root.Children({Draft{}.Stretch().With<Text>().Bind(dropdown.caption),
                      Draft{}.Size(300, 300).At(0, -400).With<VerticalLayoutGroup>().Bind(dropdown.list)}));
  // The cover is shown after the dropdown and spans y -700 to -100, while the list spans -550 to
  // -250. The tap on "heavy" below can reach its row only if the opened list is raised above later
  // nodes.
  Show(Draft{"cover"}.Size(900, 600).At(0, -400).With<Image>());
  dropdown.SetChoices({"light", "medium", "heavy"});
  std::vector<int> heard;
  dropdown.onValueChanged.Add([&](int value) { heard.push_back(value); });

  Tap("dropdown");
  // A press away from the list closes it without a choice, which is why heard holds just the one
  // value later on.
  Tap(Vec2{20, 20});
  EXPECT_FALSE(dropdown.IsOpen());
  Tap("dropdown");
  Tap("heavy");
  // The value is the index into the choices, counted from 0.
  EXPECT_THAT(heard, ElementsAre(2));
  EXPECT_THAT(Texts(), ElementsAre("heavy"));
  EXPECT_THAT(Buttons(), ElementsAre("dropdown"));

  Tap("dropdown");
  // The list is open at this point, so its rows have to go together with the dropdown.
  dropdown.GetNode().Destroy();
  Frames();
  EXPECT_THAT(Buttons(), testing::IsEmpty());
}

TEST_F(ControlsTest, AnEditEndsOnceOnEnterOnAPressElsewhereAndOnLeaving) {
  const Draft root = Draft{"field"}.Size(600, 100);
  // The limit counts characters and not bytes: "Zoë " is four characters but five bytes in UTF-8,
  // and both 花 are cut off.
  auto& field = root.Add<InputField>({.characterLimit = 4});
  Show(root.Children({Draft{}.Stretch().With<Text>().Bind(field.textComponent),
                      Draft{}.Stretch().With<Text>({.text = "Name"}).Bind(field.placeholder)}));
  std::vector<std::string> ended;
  field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
  EXPECT_THAT(Texts(), ElementsAre("Name"));

  Tap("field");
  Type("Zoë 花花");
  EXPECT_THAT(Texts(), ElementsAre("Zoë "));
  Tap("field");
  Seconds(1);
  Tap(Vec2{20, 20});
  Tap("field");
  Pause();
  Resume();
  Tap("field");
  field.GetNode().Destroy();
  Frames();
  // One end for each of the four taps on the field. An edit that ended twice, or not at all, would
  // change the count.
  EXPECT_EQ(ended, std::vector<std::string>(4, "Zoë "));
}

TEST(LineEditor, EditsWholeCharacters) {
  using enum platform::EditKey;
  LineEditor editor;
  // The line break is dropped, leaving "a花é" with the cursor at its end. Left and Backspace then
  // remove 花, Backspace after Home finds nothing to remove, and Right puts the cursor behind the
  // "a", where the tile goes in.
  editor.Insert("a花\né");
  for (const auto key : {Left, Backspace, Home, Backspace, Right}) editor.Press(key);
  editor.Insert("🀄");
  EXPECT_EQ(editor.Line(), "a🀄é");
  // The first Delete takes the "é" behind the cursor, the second stands at the end and does
  // nothing.
  for (const auto key : {Delete, Delete}) editor.Press(key);
  EXPECT_EQ(editor.Line(), "a🀄");
  for (const auto key : {SelectAll, Backspace}) editor.Press(key);
  EXPECT_EQ(editor.Line(), "");
}

TEST_F(ControlsTest, AFilledImageShowsItsShareFromItsOrigin) {
  auto& image =
      Show(Draft{}.Size(400, 100).With<Image>({.type = Image::Type::Filled, .fillAmount = 0.25f})).Require<Image>();
  // A quarter of the width of 400 is 100, measured from the left edge at -200. From the top it is
  // a quarter of the height, 25, which reaches from y 25 to 50.
  EXPECT_EQ(image.CurrentMesh(1).Bounds(), (Rect{{-200, -50}, {100, 100}}));
  image.SetFillOrigin(Image::FillOrigin::Top);
  EXPECT_EQ(image.CurrentMesh(1).Bounds(), (Rect{{-200, 25}, {400, 25}}));
}

TEST_F(ControlsTest, AnAnimatorFreezesSwitchesOnAFlagAndCuesOnceARound) {
  // No state poses -1, so reading 0 after the frozen second proves that the first pose is applied
  // even at speed 0.
  float pose = -1;
  int cues = 0;
  auto& animator = Show(Draft{}.With<Animator>(
                            {.states =
                                 {
                                     {.duration = 1,
                                      .loop = true,
                                      .pose = [&](float t) { pose = t; },
                                      .cues = {{0, [&] { ++cues; }}}},
                                     {.parameter = "Hide", .duration = 0.5f, .pose = [&](float t) { pose = 10 + t; }},
                                 }}))
                       .Require<Animator>();
  animator.SetSpeed(0);
  Seconds(1);
  EXPECT_EQ(pose, 0);
  animator.SetSpeed(1);
  Seconds(2.5);
  EXPECT_NEAR(pose, 0.5, 0.02);
  // Rounds begin at 0, 1 and 2 seconds, and the cue at time 0 fires in each of them.
  EXPECT_EQ(cues, 3);
  animator.SetBool("Hide", true);
  Seconds(2);
  // The pose gets seconds, not a share of the duration. A state that doesn't loop holds its end,
  // here 10 + 0.5.
  EXPECT_EQ(pose, 10.5f);
}

}  // namespace
}  // namespace radever
