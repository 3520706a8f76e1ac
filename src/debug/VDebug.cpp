/*
 * Runs the console's panel and makes its widgets. `OnStart` makes the button that stays, and
 * `Toggle` lets the subclass build the rest or throws it away. New widgets go under
 * `currentTransform`, which is the console's own node except while a row is being built. The
 * widgets are listed after each opening, and `OnUpdate` drives those in the list, so a closed
 * panel costs nothing.
 */
#include "debug/VDebug.h"

#include <utility>

#include "engine/toolkit/Canvas.h"

namespace radever {

template <class Widget>
Widget& VDebug::Create(std::string name) {
  return currentTransform->AddChild(std::move(name)).Add<Widget>();
}

VButton& VDebug::CreateButton(std::string name, VButton::Action onClick, VSize size, VButton::Action onUpdate) {
  auto& button = Create<VButton>(std::move(name));
  button.Init(size, Look(), std::move(onClick));
  button.onUpdate = std::move(onUpdate);
  return button;
}

VInputField& VDebug::CreateInputField(std::string name, VInputField::TextAction onTextChanged, VSize size,
                                      std::string_view defaultValue, VInputField::Action onUpdate) {
  auto& field = Create<VInputField>(std::move(name));
  field.Init(size, Look(), defaultValue, std::move(onTextChanged));
  field.onUpdate = std::move(onUpdate);
  return field;
}

VLabel& VDebug::CreateLabel(std::string name, VSize size, VLabel::Action onUpdate) {
  auto& label = Create<VLabel>(std::move(name));
  label.Init(size, Look());
  label.onUpdate = std::move(onUpdate);
  return label;
}

void VDebug::UsingHorizontalLayoutGroup(const std::function<void()>& build, int height) {
  auto& row = Create<VHorizontalLayoutGroup>("HorizontalLayoutGroup");
  row.Init(static_cast<float>(height));
  // While `build` runs, new widgets land in the row. The previous parent is put back afterwards,
  // so rows can also be nested.
  Node* outer = std::exchange(currentTransform, &row.GetNode());
  build();
  currentTransform = outer;
}

void VDebug::OnCreate() {
  GetNode().Add<VerticalLayoutGroup>({.spacing = VHorizontalLayoutGroup::Gap});
  // Over the input blocker: while auto play holds the input, the console is what stops it.
  if (auto* canvas = GetNode().Get<Canvas>()) canvas->SetSortingLayer(SortingLayer::Blocker);
}

void VDebug::OnStart() {
  currentTransform = &GetNode();
  // The empty size stands for the defaults of `VSize`, 100 by 100. The button is kept because
  // `OnHide` has to spare it.
  btnDebug = &CreateButton("Debug", [this](VButton&) { Toggle(); }, {});
}

void VDebug::OnUpdate() {
  // By index, since a widget's action may close the panel.
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnPanelUpdate();
}

void VDebug::Toggle() {
  if (panelShow) return OnHide();
  panelShow = true;
  OnShow();
  // Only now do the widgets exist, so the list cannot be gathered before `OnShow`.
  components = GetNode().GetAllInChildren<IVComponent>();
}

void VDebug::OnHide() {
  panelShow = false;
  // The list holds plain pointers, so it is emptied before the widgets behind them are destroyed.
  // It also ends the loop in `OnUpdate` when a widget's action closes the panel.
  components.clear();
  for (Node& child : GetNode().Children()) {
    if (&child != &btnDebug->GetNode()) child.Destroy();
  }
}

}  // namespace radever
