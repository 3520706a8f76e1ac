#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace radever {

/// Tells whether the owner it was taken from is gone. One taken from nobody is never cut.
class Lifeline {
 public:
  Lifeline() = default;

  bool IsCut() const { return tied && pulse.expired(); }

 private:
  friend class Tracked;
  explicit Lifeline(const std::shared_ptr<char>& pulse) : pulse(pulse), tied(true) {}

  std::weak_ptr<char> pulse;
  bool tied = false;
};

/// Base of whatever others may outlive. When it is gone its `Ref`s are null, its handlers are no longer called, its
/// member coroutines are cancelled and its tweens die. Interfaces derive from it virtually.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  Lifeline GetLifeline() const { return Lifeline{pulse}; }

 protected:
  /// Counts as gone from now on, ahead of the destructor.
  void CutLifelines() { pulse.reset(); }

 private:
  std::shared_ptr<char> pulse = std::make_shared<char>();
};

/// A pointer that turns null once its target is gone. Following a null one throws instead of touching freed memory.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), lifeline(target ? target->GetLifeline() : Lifeline{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
    requires(!std::same_as<Derived, T>) && std::convertible_to<Derived*, T*>
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return lifeline.IsCut() ? nullptr : target; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw std::logic_error("A Ref was followed after its target was gone; test it first");
    return *target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  Lifeline lifeline;
};

}  // namespace radever
