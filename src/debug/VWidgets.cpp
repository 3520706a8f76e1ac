/*
 * Dresses the console's widgets in code. Each `Init` but the row's gives its node a background and
 * then the text on top, which starts as the node's name; the button and the input field also
 * connect their action. `Init` has to run before the text is read or changed, since it creates the
 * text component.
 */
#include "debug/VWidgets.h"

#include "engine/scene/Draft.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"

namespace radever {
namespace {

constexpr float SmallestFont = 14;

void AddBackground(Node& widget, VSize size, const VLook& look) {
  widget.SetSize(Vec2(size.width, size.height));
  widget.Add<Image>({.sprite = look.bgSprite, .color = look.bgColor});
}

// What differs between the widgets' texts; the defaults suit a label.
struct Line {
  std::string name = "Text";
  Color color;
  HorizontalAlign align = HorizontalAlign::Left;
  float margin = 0;
};

/// It starts out as the widget's name.
Text* AddText(Node& widget, VSize size, const Line& line) {
  const TextStyle style{.size = static_cast<float>(size.fontSize),
                        .minSize = SmallestFont,
                        .horizontal = line.align,
                        .language = "zh-cn"};
  // The text fills its widget except for the margin at the left and right, so it follows the
  // widget's size.
  const Draft text = Draft{line.name}.Stretch(Insets::Sides(line.margin, 0));
  return &Instantiate<Text>(text.With<Text>({.text = widget.Name(), .style = style, .color = line.color}), &widget);
}

void KeepOnOneLine(Text& text) {
  // The style is replaced as a whole, so a copy is changed to keep the size, alignment and
  // language.
  TextStyle style = text.Style();
  style.wrap = false;
  text.SetStyle(std::move(style));
}

}  // namespace

const std::string& VCaptioned::GetText() const { return textComponent->GetText(); }

void VCaptioned::SetText(std::string_view text) { textComponent->SetText(text); }

void VButton::Init(VSize size, const VLook& look, Action onPress) {
  AddBackground(GetNode(), size, look);
  textComponent = AddText(GetNode(), size, {.color = look.textColor, .align = HorizontalAlign::Center});
  KeepOnOneLine(*textComponent);
  // The handler owns the action and passes the button along, so one action can serve several
  // buttons and tell them apart.
  onClick.Add(this, [this, onPress = std::move(onPress)] { onPress(*this); });
}

void VInputField::Init(VSize size, const VLook& look, std::string_view defaultValue, TextAction onTextChanged) {
  AddBackground(GetNode(), size, look);
  textComponent = AddText(GetNode(), size, {.color = look.textColor, .margin = 5});
  placeholder = AddText(GetNode(), size, {.name = "Placeholder", .color = {0.5f, 0.5f, 0.5f, 1}, .margin = 5});
  KeepOnOneLine(*textComponent);
  // This replaces the name that `AddText` wrote, so both texts must exist by now. The listener is
  // added afterwards, so it hears only of later changes.
  SetText(defaultValue);
  onValueChanged.Add(this, std::move(onTextChanged));
}

void VLabel::Init(VSize size, const VLook& look) {
  AddBackground(GetNode(), size, look);
  // Unlike the button and the input field, a label keeps the wrapping of its style, as its text
  // may be long.
  textComponent = AddText(GetNode(), size, {.color = look.textColor});
}

void VHorizontalLayoutGroup::Init(float height) { GetNode().SetSizeDelta({0, height}); }

}  // namespace radever
