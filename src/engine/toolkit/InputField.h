#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/toolkit/Control.h"
#include "engine/toolkit/LineEditor.h"

namespace radever {

class Image;
class Text;

/// One line that the player types into with the system's text input. A click begins the edit; Enter, a press
/// elsewhere, leaving the game or hiding the field ends it.
class InputField : public Control {
 public:
  struct Options {
    /// Of what is typed; 0 is none.
    int characterLimit = 0;
  };

  InputField() = default;
  explicit InputField(Options options) : editor(options.characterLimit) {}

  const std::string& GetText() const { return editor.Line(); }
  void SetText(std::string_view text);

  bool IsEditing() const;
  void BeginEdit();
  void EndEdit();
  /// Takes a frame's typed text and editing keys.
  void Type(std::span<const platform::WindowEvent> typing);

  /// Shows the line. Give it a minimum size, so that a long line shrinks to fit.
  Text* textComponent = nullptr;
  /// Shown while the line is empty; optional.
  Text* placeholder = nullptr;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override { EndEdit(); }
  void OnPause(bool /*paused*/) override { EndEdit(); }

 private:
  void OnActivate() override { BeginEdit(); }
  void Edited(const std::string& before);
  void Show();
  void PlaceCaret();
  Task<> Blink();

  LineEditor editor;
  Image* caret = nullptr;
};

}  // namespace radever
