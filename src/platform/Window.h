#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace radever::platform {

/// A part of the screen, in pixels from the bottom left.
struct ScreenArea {
  glm::ivec2 origin{};
  glm::ivec2 size{};

  bool operator==(const ScreenArea&) const = default;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, SelectAll };

/// Something that the player or the system did.
struct WindowEvent {
  enum class Kind {
    PointerDown,
    PointerMove,  ///< Only while the pointer is down.
    PointerUp,
    Wheel,
    Back,
    Text,  ///< Typed or pasted; only while text input is on.
    Edit,  ///< Only while text input is on.
    FocusLost,
    Pause,
    Resume,
    FocusGained,
    Redraw,  ///< The screen changed its size or lost its picture.
    Quit,    ///< Comes after FocusLost and Pause.
  };

  Kind kind;
  glm::vec2 position{};  ///< Of the pointer or the wheel, in pixels from the bottom left.
  float wheel = 0;       ///< In notches; positive away from the player.
  std::string text;      ///< UTF-8.
  EditKey key = EditKey::Enter;
};

/// The screen, the single pointer and the keys. Presses and releases, pauses and resumes, and losses and gains of
/// focus each strictly alternate; the game starts running and focused.
class Window {
 public:
  virtual ~Window() = default;

  /// In pixels; never zero.
  virtual glm::ivec2 Size() const = 0;
  /// The part of the screen that no notch or system bar covers.
  virtual ScreenArea SafeArea() const = 0;
  /// Takes the oldest waiting event.
  virtual std::optional<WindowEvent> NextEvent() = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;

  /// Turns the system's text input on for a field, beside which it may put its suggestions.
  virtual void StartTextInput(ScreenArea field) = 0;
  virtual void StopTextInput() = 0;

  virtual void SetClipboard(std::string_view text) = 0;
  /// Hands a web, mail or store address to the system; a failure is logged.
  virtual void OpenUrl(std::string_view url) = 0;
};

}  // namespace radever::platform
