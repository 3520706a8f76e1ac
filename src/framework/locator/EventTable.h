#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Signal.h"
#include "framework/TypeName.h"

namespace radever {
namespace event_detail {

template <class Function>
struct ParameterOf : ParameterOf<decltype(&Function::operator())> {};
template <class Result, class Class, class Parameter>
struct ParameterOf<Result (Class::*)(Parameter)> : std::remove_cvref<Parameter> {};
template <class Result, class Class, class Parameter>
struct ParameterOf<Result (Class::*)(Parameter) const> : std::remove_cvref<Parameter> {};

}  // namespace event_detail

/// The event that a handler hears: the one named, or else the type of its parameter.
template <class Named, class Function>
using EventOf =
    std::conditional_t<std::is_void_v<Named>, event_detail::ParameterOf<Function>, std::type_identity<Named>>::type;

/// The handlers of each event type. A type has an entry only while it has a handler.
class EventTable {
 public:
  template <class Event>
  void Add(Handler<const Event&> handler) {
    auto& entry = chains[&typeInfo<Event>];
    if (!entry) entry = std::make_shared<Signal<const Event&>>();
    Find<Event>()->Add(std::move(handler));
  }

  template <class Event>
  void Remove(const Handler<const Event&>& handler) {
    auto* const chain = Find<Event>();
    if (!chain) return;
    chain->Remove(handler);
    if (chain->IsEmpty()) chains.erase(&typeInfo<Event>);
  }

  template <class Event>
  void Send(const Event& event) const {
    if (const auto* const chain = Find<Event>()) (*chain)(event);
  }

 private:
  template <class Event>
  Signal<const Event&>* Find() const {
    const auto found = chains.find(&typeInfo<Event>);
    return found == chains.end() ? nullptr : static_cast<Signal<const Event&>*>(found->second.get());
  }

  std::unordered_map<TypeKey, std::shared_ptr<void>> chains;
};

}  // namespace radever
