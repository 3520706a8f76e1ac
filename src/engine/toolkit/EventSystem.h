#pragma once

#include <optional>

#include "engine/core/Tracked.h"
#include "engine/toolkit/Pointer.h"
#include "engine/toolkit/Raycast.h"

namespace radever {

class InputField;
struct Input;

/// Turns each frame's input into presses, clicks, drags and typing. The engine owns the one that exists.
class EventSystem {
 public:
  static EventSystem& Current();

  void Dispatch(const Input& input);

  /// The node whose press handlers a press at that point of the screen would reach now.
  static Node* PressTargetAt(Vec2 screenPoint);

  /// The field that is being typed into.
  InputField* FocusedField() const;

 private:
  friend class InputField;

  struct Press {
    PointerEvent event;
    Ref<Node> hit;
    /// Null once a drag elsewhere has taken the press over.
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool dragging = false;
  };

  void Begin(Vec2 position);
  void Move(Vec2 position);
  void BeginDrag();
  void End();
  bool IsClick() const;

  std::optional<Press> press;
  Ref<InputField> focused;
};

}  // namespace radever
