/*
 * Edits one line of text in place: typed events go to the line editor, and Show then brings the
 * text, placeholder and caret into step with it. The event system's focused field is the one
 * record of which field is being edited, so beginning an edit first ends that of another field.
 * Signals go out after the display has been updated.
 */
#include "engine/toolkit/InputField.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Draft.h"
#include "engine/toolkit/EventSystem.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"

namespace radever {

void InputField::SetText(std::string_view text) {
  // A copy, since GetText refers to the editor's own string, which is about to change.
  const std::string before = GetText();
  editor.Reset(text);
  Edited(before);
}

bool InputField::IsEditing() const { return EventSystem::Current().FocusedField() == this; }

void InputField::BeginEdit() {
  if (IsEditing() || !IsRunning()) return;
  EventSystem& events = EventSystem::Current();
  if (events.focused) events.focused->EndEdit();
  events.focused = this;

  const Rect area = GetNode().WorldRect();
  CurrentDevice().Window().StartTextInput({Camera::WorldToScreen(area.min), area.size * Camera::PixelsPerUnit()});
  if (!caret)
    caret = &Instantiate<Image>(Draft{"Caret"}.With<Image>({.raycastTarget = false}), &textComponent->GetNode());
  editor.Press(platform::EditKey::End);
  Show();
}

void InputField::EndEdit() {
  if (!IsEditing()) return;
  // Cleared before Show, which hides the caret by IsEditing, and before the handlers, which so
  // find the edit over.
  EventSystem::Current().focused = nullptr;
  CurrentDevice().Window().StopTextInput();
  Show();
  onEndEdit(std::string{GetText()});
}

void InputField::Type(std::span<const platform::WindowEvent> typing) {
  for (const platform::WindowEvent& event : typing) {
    const std::string before = GetText();
    if (event.kind == platform::WindowEvent::Kind::Text) {
      editor.Insert(event.text);
    } else if (event.key == platform::EditKey::Enter) {
      // Events that follow Enter in the same batch are dropped.
      return EndEdit();
    } else {
      editor.Press(event.key);
    }
    Edited(before);
  }
}

void InputField::Edited(const std::string& before) {
  Show();
  if (GetText() != before) onValueChanged(std::string{GetText()});
}

void InputField::Show() {
  if (textComponent) textComponent->SetText(GetText());
  if (placeholder) placeholder->SetEnabled(GetText().empty());
  if (!caret) return;

  // Ending the old blink and starting a new one keeps the caret lit for a full interval after each
  // key.
  StopAllRoutines();
  caret->SetEnabled(IsEditing());
  if (!IsEditing()) return;
  PlaceCaret();
  if (!editor.AllSelected()) StartRoutine(Blink()).Forget();
}

/// Over a selected line the caret widens into the highlight.
void InputField::PlaceCaret() {
  constexpr float thickness = 4, heightInEms = 1.2f, highlightAlpha = 0.3f;
  const TextLayout& line = textComponent->Layout();
  const Rect box = textComponent->GetNode().LocalRect();
  // With a selection from 10 to 110 the highlight is 104 wide around 60. Without one both ends
  // coincide and only the thickness is left.
  const float to = line.CaretX(editor.Caret(), box);
  const float from = editor.AllSelected() ? line.CaretX(0, box) : to;

  caret->GetNode().SetSize({std::abs(to - from) + thickness, line.FontSize() * heightInEms});
  caret->GetNode().SetLocalPosition(Vec2{(from + to) / 2, box.Center().y});
  caret->SetColor(textComponent->GetColor().WithAlpha(editor.AllSelected() ? highlightAlpha : 1));
}

Task<> InputField::Blink() {
  while (true) {
    co_await RealDelay(530ms);
    caret->SetEnabled(!caret->Enabled());
  }
}

}  // namespace radever
