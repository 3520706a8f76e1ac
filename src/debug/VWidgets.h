#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/Layout.h"

// The widgets of a debug console. Each dresses its own node in `Init`, so none needs a template or an asset.
namespace radever {

struct VSize {
  int width = 100;
  int height = 100;
  int fontSize = 30;
};

struct VLook {
  Color textColor;
  Color bgColor;
  Sprite bgSprite;  ///< None is a plain rectangle.
};

class IVComponent {
 public:
  virtual ~IVComponent() = default;

  /// Every frame while the console is open, and only then, unlike a component's own update.
  virtual void OnPanelUpdate() {}
};

/// A widget that hands itself to an optional action every frame.
template <class Widget>
class VUpdating : public IVComponent {
 public:
  using Action = std::function<void(Widget&)>;

  void OnPanelUpdate() final {
    if (onUpdate) onUpdate(static_cast<Widget&>(*this));
  }

  Action onUpdate;

 private:
  VUpdating() = default;
  friend Widget;
};

/// A widget whose text, at first its name, can be changed.
class VCaptioned {
 public:
  const std::string& GetText() const;
  void SetText(std::string_view text);

 protected:
  Text* textComponent = nullptr;
};

class VButton final : public Button, public VCaptioned, public VUpdating<VButton> {
 public:
  void Init(VSize size, const VLook& look, Action onPress);
};

/// Its name is its placeholder.
class VInputField final : public InputField, public VUpdating<VInputField> {
 public:
  using TextAction = std::function<void(const std::string&)>;

  /// The default value counts as no change.
  void Init(VSize size, const VLook& look, std::string_view defaultValue, TextAction onTextChanged);
};

class VLabel final : public Component, public VCaptioned, public VUpdating<VLabel> {
 public:
  void Init(VSize size, const VLook& look);
};

class VHorizontalLayoutGroup final : public HorizontalLayoutGroup, public IVComponent {
 public:
  /// Between widgets, which would otherwise merge into one dark shape.
  static constexpr float Gap = 4;

  VHorizontalLayoutGroup() : HorizontalLayoutGroup({.spacing = Gap}) {}

  void Init(float height);
};

}  // namespace radever
