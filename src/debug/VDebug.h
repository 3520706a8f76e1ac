#pragma once

#include <vector>

#include "debug/VWidgets.h"
#include "framework/GameComponent.h"

namespace radever {

/// A developer's console on a canvas: a "Debug" button that opens and closes a column of widgets. A subclass makes the
/// widgets afresh at every opening.
class VDebug : public GameComponent {
 public:
  VButton& CreateButton(std::string name, VButton::Action onClick, VSize size, VButton::Action onUpdate = {});
  VInputField& CreateInputField(std::string name, VInputField::TextAction onTextChanged, VSize size,
                                std::string_view defaultValue, VInputField::Action onUpdate = {});
  VLabel& CreateLabel(std::string name, VSize size, VLabel::Action onUpdate = {});
  /// The widgets that `build` makes stand in one row.
  void UsingHorizontalLayoutGroup(const std::function<void()>& build, int height = VSize{}.height);

  /// The look of the widgets made from now on.
  Color TextColor = Color::White();
  Color BgColor{0, 0, 0, 0.7f};
  /// None is a plain rectangle.
  Sprite BgSprite;

 protected:
  void OnCreate() override;
  virtual void OnShow() = 0;
  void OnHide();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Toggle();
  template <class Widget>
  Widget& Create(std::string name);
  VLook Look() const { return {TextColor, BgColor, BgSprite}; }

  bool panelShow = false;
  /// Where the next widget goes.
  Node* currentTransform = nullptr;
  VButton* btnDebug = nullptr;
  std::vector<IVComponent*> components;
};

}  // namespace radever
