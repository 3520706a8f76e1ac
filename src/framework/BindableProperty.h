#pragma once

#include <utility>

#include "engine/core/Signal.h"

namespace radever {

/// A value that can be watched. Every assignment notifies, whether or not it changes anything; a notification runs
/// the handlers it began with, in the order they were registered.
///
/// A handler is a member function of its owner or a lambda, and may leave the value out of its parameters. It is
/// never called once its owner is gone.
template <class T>
class BindableProperty {
 public:
  BindableProperty() = default;
  explicit(false) BindableProperty(T initialValue) : value(std::move(initialValue)) {}
  BindableProperty(const BindableProperty&) = delete;
  BindableProperty& operator=(const BindableProperty&) = delete;

  const T& Value() const { return value; }

  void SetValue(T newValue) {
    value = newValue;
    onValueChanged(newValue);
  }

  void SetWithoutInvoke(T newValue) { value = std::move(newValue); }
  /// For changing a container in place, which notifies nobody until ForceNotify.
  T& Edit() { return value; }
  // Handlers get a copy, since one of them may assign the property again.
  void ForceNotify() { onValueChanged(T(value)); }

  template <class Owner, class Function>
  BindableProperty& Register(Owner* owner, Function function) {
    onValueChanged.Add(owner, std::move(function));
    return *this;
  }

  /// Also calls this handler, and no other, with the present value.
  template <class Owner, class Function>
  BindableProperty& RegisterAndInvoke(Owner* owner, Function function) {
    const Handler<const T&> handler{owner, std::move(function)};
    onValueChanged.Add(handler);
    handler(T(value));
    return *this;
  }

  /// Removes the latest registration of that member function of that owner.
  template <class Owner, class Function>
  BindableProperty& UnRegister(Owner* owner, Function function) {
    onValueChanged.Remove(owner, function);
    return *this;
  }

  /// Removes every handler of the owner, lambdas too.
  BindableProperty& UnRegisterAll(const Tracked* owner) {
    onValueChanged.RemoveAll(owner);
    return *this;
  }

 private:
  Signal<const T&> onValueChanged;
  T value{};
};

}  // namespace radever
