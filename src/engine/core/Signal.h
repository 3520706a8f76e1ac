#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Tracked.h"

namespace radever {

/// A callback that knows its owner: it is never called once the owner is gone, and two made from the same owner and
/// member function are equal. The function may ignore the arguments; what it returns (a task, say) is dropped.
template <class... Args>
class Handler {
 public:
  Handler() = default;

  template <std::derived_from<Tracked> Owner, class Function>
  Handler(Owner* owner, Function function) : owner(owner), lifeline(owner->GetLifeline()) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      static_assert(sizeof function <= sizeof method);
      std::memcpy(method.data(), &function, sizeof function);
      call = [owner, function]([[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
          (void)(owner->*function)(args...);
        } else {
          (void)(owner->*function)();
        }
      };
    } else {
      call = Adapt(std::move(function));
    }
  }

  /// Without an owner: for functions that capture nothing that can die before the caller does.
  template <class Function>
    requires(!std::same_as<Function, Handler>) &&
            (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>)
  Handler(Function function) : call(Adapt(std::move(function))) {}

  explicit operator bool() const { return call && !lifeline.IsCut(); }
  void operator()(Args... args) const {
    if (*this) call(args...);
  }

  bool IsOwnedBy(const Tracked* candidate) const { return owner == candidate; }
  bool operator==(const Handler& other) const {
    return owner == other.owner && method == other.method && method != Method{};
  }

 private:
  using Method = std::array<char, 2 * sizeof(void*)>;

  template <class Function>
  static std::function<void(Args...)> Adapt(Function function) {
    return [function = std::move(function)]([[maybe_unused]] Args... args) mutable {
      if constexpr (std::is_invocable_v<Function&, Args...>) {
        (void)function(args...);
      } else {
        (void)function();
      }
    };
  }

  const Tracked* owner = nullptr;
  Lifeline lifeline;
  Method method{};
  std::function<void(Args...)> call;
};

/// Handlers called in the order they were added. The chain is immutable: a call runs the chain it began with, whatever
/// its handlers add or remove, and allocates nothing. An exception ends the call and reaches the caller.
template <class... Args>
class Signal {
 public:
  void Add(Handler<Args...> handler) {
    Chain next = Living();
    next.push_back(std::move(handler));
    Replace(std::move(next));
  }
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add({owner, std::move(function)});
  }

  /// Removes the latest equal handler, if there is one.
  void Remove(const Handler<Args...>& handler) {
    Chain next = Living();
    const auto found = std::find(next.rbegin(), next.rend(), handler);
    if (found != next.rend()) next.erase(std::next(found).base());
    Replace(std::move(next));
  }
  template <class Owner, class Function>
    requires std::is_member_function_pointer_v<Function>
  void Remove(Owner* owner, Function function) {
    Remove({owner, function});
  }

  /// Removes every handler of an owner, lambdas too.
  void RemoveAll(const Tracked* owner) {
    Chain next = Living();
    std::erase_if(next, [owner](const auto& handler) { return handler.IsOwnedBy(owner); });
    Replace(std::move(next));
  }
  void Clear() { chain.reset(); }

  bool IsEmpty() const { return !chain; }

  void operator()(Args... args) const {
    if (const auto running = chain) {
      for (const auto& handler : *running) handler(args...);
    }
  }

 private:
  using Chain = std::vector<Handler<Args...>>;

  Chain Living() const {
    Chain living = chain ? *chain : Chain{};
    std::erase_if(living, [](const auto& handler) { return !handler; });
    return living;
  }
  void Replace(Chain next) { chain = next.empty() ? nullptr : std::make_shared<const Chain>(std::move(next)); }

  std::shared_ptr<const Chain> chain;
};

}  // namespace radever
