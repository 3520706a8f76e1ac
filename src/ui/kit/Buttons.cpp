/*
 * Builds the game's buttons, tabs and switches as node drafts. Each builder assembles its picture
 * and children, then passes through Pressable, which adds the touch area and feedback. SetTone and
 * TabLook::Show repaint finished nodes later, so they rely on the child names, bound fields and
 * sprite sizes set up here.
 */
#include "ui/kit/Buttons.h"

#include "engine/assets/Catalogue.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "player/audio/AudioBtn.h"
#include "player/vibration/VibrateBtn.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Pictures.h"
#include "ui/widgets/ImageEffects.h"
#include "ui/widgets/SexyBtn.h"

namespace radever::kit {
namespace {

struct PillShape {
  const char* suffix;
  Vec2 size;
  float textSize;
};
// Indexed by ButtonSize, so the order must match the enum. The heights must stay distinct, because
// SetTone recognises a shape by its height.
constexpr PillShape PillShapes[]{{"_small", {220, 112}, 40}, {"", {560, 150}, 54}, {"_large", {680, 194}, 72}};
/// What a pill's sprite has around its face: the shadow, and the thickness below.
constexpr Insets PillRim{10, 4, 10, 20};

// Indexed by Tone: a new tone needs its colour at the same position.
constexpr Color DarkOf(Tone tone) {
  constexpr uint32_t darks[]{0x12503C, 0x6E1213, 0x6B3A08, 0x45443F};
  return Color::Hex(darks[static_cast<int>(tone)]);
}

std::string PillSprite(Tone tone, const PillShape& shape) {
  return std::string{"button_"} + ToneName(tone) + shape.suffix;
}

// Changes a copy of the current style, so that font size and the other settings survive.
void SetEdge(Text& label, Color color) {
  TextStyle style = label.Style();
  style.outlineColor = style.shadowColor = color;
  label.SetStyle(style);
}

}  // namespace

Draft Pressable(std::string name, const Draft& look, PressOptions options) {
  // The component is written with its namespace because plain Button is the pill function here.
  // The calls alter the node behind the const draft.
  look.Named(std::move(name)).With<radever::Button>({.minHitSize = MinTouchSize});
  if (options.springs) look.Add<SexyBtn>();
  if (options.clicks) look.Add<AudioBtn>();
  return look.With<VibrateBtn>();
}

Draft Button(std::string name, const ButtonOptions& options) {
  const PillShape& shape = PillShapes[static_cast<int>(options.size)];
  // The visible face without the rim: a medium pill has 150 - 4 - 20 = 126.
  const float face = shape.size.y - PillRim.top - PillRim.bottom;
  const Draft pill =
      Plate(PillSprite(options.tone, shape), {options.width > 0 ? options.width : shape.size.x, shape.size.y});
  if (options.size == ButtonSize::Large) pill.Bind(pill.Add<SweepBtn>().imgSweep);

  // Side margins grow with the face: for medium, 10 + 126 * 0.26 = 42.76 on the left.
  Insets textMargins{PillRim.left + face * 0.26f, PillRim.top + 4, PillRim.right + face * 0.26f, PillRim.bottom + 4};
  if (!options.icon.empty()) {
    const float side = face * 0.6f;
    const Draft icon = Picture(options.icon, {side, side}).Named("imgIcon");
    // The rim is thicker below than above, so half the difference, 8, shifts the icon to the
    // middle of the face. It is pinned at the left margin before that margin grows.
    pill.Child(icon.Pin(Anchor::Left, textMargins.left, (PillRim.bottom - PillRim.top) / 2));
    // Makes room for the icon and a gap of 8: a medium pill's text then starts at 42.76 + 75.6 + 8
    // = 126.36.
    textMargins.left += side + 8;
  }
  // A pill reads as one phrase: its label shrinks on one line before it stacks two on the face.
  const Draft label = Label(
      options.text, {.style = Style::Outlined, .size = shape.textSize, .oneLine = true, .edge = DarkOf(options.tone)});
  return Pressable(std::move(name), pill.Child(label.Named("txtLabel").Stretch(textMargins)));
}

void SetTone(Node& button, Tone tone) {
  auto& image = button.Require<Image>();
  for (const PillShape& shape : PillShapes) {
    // Width is not compared, since ButtonOptions may override it. A sprite of any other height
    // keeps its picture, though the label's edge below still changes.
    if (shape.size.y == image.GetSprite().Size().y) image.SetSprite(LoadSprite(PillSprite(tone, shape)));
  }
  // The node must have a "txtLabel" child with a Text; the result of Find is used unchecked.
  SetEdge(button.Find("txtLabel")->Require<Text>(), DarkOf(tone));
}

Draft Disc(std::string name, const DiscOptions& options) {
  const Draft icon = Picture(options.icon, Vec2{options.size * 0.56f}).Named("imgIcon");
  // The offset scales with the disc: at size 136 it is 136 * 6 / 184, about 4.4.
  return Pressable(std::move(name), Picture("disc", Vec2{options.size}).Child(icon.At(0, options.size * 6 / 184)));
}

Draft CloseDisc(std::string name) { return Pressable(std::move(name), Picture("disc_close")); }

// Needs img and txt already bound, as Tab does. Locked shares the off sprite and differs by its
// half alpha and brown text.
void TabLook::Show(State state) {
  const bool on = state == State::On;
  img->SetSprite(LoadSprite(on ? "tab_on" : "tab_off"));
  img->SetAlpha(state == State::Locked ? 0.5f : 1);
  txt->SetColor(on ? Color::White() : state == State::Locked ? Color::Hex(0x80603A) : palette::Ink);
  SetEdge(*txt, on ? DarkOf(Tone::Jade) : Color::Clear());
}

Draft Tab(std::string name, std::string key, float width) {
  const Draft tab = Plate("tab_off", {width, 92});
  auto& look = tab.Add<TabLook>();
  // Starts with the off sprite and a clear edge, but never calls Show; the deciding component does
  // that.
  tab.Bind(look.img).Child(Label(std::move(key), {.size = 40, .edge = Color::Clear()})
                               .Named("txtLabel")
                               .Stretch({14, 2, 14, 4})
                               .Bind(look.txt));
  return Pressable(std::move(name), tab);
}

Draft DressSwitch(const Draft& root, radever::Switch& control) {
  constexpr Vec2 size{192, 76};
  root.Size(size).Children({
      Plate("switch_off", size),
      Plate("switch_on", size).Bind(control.imgOn),
      DynamicLabel({.style = Style::Outlined, .size = 32, .width = 100}).Bind(control.txt),
      Picture("switch_knob").Bind(control.goNode),
  });
  // Passing the root's own name keeps it, since Pressable always renames.
  return Pressable(root->Name(), root).Bind(control.btn);
}

}  // namespace radever::kit
