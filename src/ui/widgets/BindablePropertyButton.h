#pragma once

#include "engine/toolkit/Button.h"
#include "framework/BindableProperty.h"
#include "framework/GameComponent.h"

namespace radever {

/// One of a group of buttons that share a property: it is drawn as selected while the property holds its value, and a
/// click writes that value. The property must be there whenever the button is clicked or bound again.
template <class T>
class BindablePropertyButton : public GameComponent {
 public:
  /// Also binds a reused cell anew.
  void Init(T value, BindableProperty<T>& property) {
    if (bp) bp->UnRegister(this, &BindablePropertyButton::OnValueChange);
    id = std::move(value);
    bp = &property.Register(this, &BindablePropertyButton::OnValueChange);
    const bool selected = id == bp->Value();
    InitUI(selected);
    lastSelected = selected;
  }

 protected:
  /// Hooks the first button on or below the node. An override calls this first.
  void OnCreate() override {
    GetNode().template GetAllInChildren<Button>().at(0)->onClick.Add(this, &BindablePropertyButton::OnClick);
  }

  /// Draws the button after a binding.
  virtual void InitUI(bool selected) = 0;
  /// Redraws it after every notification, while `lastSelected` is still the state drawn before.
  virtual void UpdateUI(bool selected) = 0;
  virtual bool CanSelected() { return true; }
  virtual void ClickWhileLocked() {}

  BindableProperty<T>* bp = nullptr;
  T id{};
  bool lastSelected = false;

 private:
  void OnValueChange(const T& value) {
    const bool selected = value == id;
    UpdateUI(selected);
    lastSelected = selected;
  }

  void OnClick() {
    if (!bp) return;
    CanSelected() ? bp->SetValue(id) : ClickWhileLocked();
  }
};

}  // namespace radever
