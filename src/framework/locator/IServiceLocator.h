#pragma once

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "framework/TypeName.h"
#include "framework/locator/EventTable.h"

namespace radever {

class ICommand;
class IServiceLocator;

class ServiceNotFoundException : public std::logic_error {
 public:
  explicit ServiceNotFoundException(TypeKey interface);
};

class ServiceAlreadyExistsException : public std::logic_error {
 public:
  explicit ServiceAlreadyExistsException(TypeKey interface);
};

class ICanInit {
 public:
  virtual ~ICanInit() = default;

  virtual void Init() = 0;
  /// True once start-up is through with this object.
  bool IsInitialized() const { return initialized; }
  void SetIsInitialized(bool value) { initialized = value; }

 private:
  bool initialized = false;
};

/// The one instance of each command class that has been sent.
class CommandTable {
 public:
  using Factory = std::unique_ptr<ICommand> (*)();

  CommandTable();
  ~CommandTable();

  /// The first call for a class creates the command, gives it the locator and initializes it.
  ICommand& Obtain(TypeKey type, Factory create, IServiceLocator& locator);
  void Clear();

 private:
  std::unordered_map<TypeKey, std::unique_ptr<ICommand>> commands;
};

/// Where services, commands and events meet. Main thread only; nothing is caught, and no send allocates but the
/// first of each command.
class IServiceLocator : public ICanInit {
 public:
  /// The application's locator. Throws before there is one.
  static IServiceLocator& Global();

  EventTable& Events() { return events; }
  CommandTable& Commands() { return commands; }

  /// Throws ServiceNotFoundException. The interface may be merely declared.
  template <class Interface>
  Interface& GetService() const {
    return *static_cast<Interface*>(FindService(&typeInfo<Interface>));
  }

  /// Never answers false: a missing service throws here too.
  template <class Interface>
  bool TryGetService(Interface*& service) const {
    service = &GetService<Interface>();
    return true;
  }

  /// Runs the command and returns its result. Its argument is given whole, or as its members in order, or not at
  /// all for the default value.
  template <class Command, class... Members>
  decltype(auto) SendCommand(Members&&... members) {
    constexpr auto create = [] { return std::unique_ptr<ICommand>(new Command()); };
    auto& command = static_cast<Command::Form&>(commands.Obtain(&typeInfo<Command>, create, *this));
    if constexpr (requires { typename Command::Argument; }) {
      return command.Execute(MakeArgument<typename Command::Argument>(std::forward<Members>(members)...));
    } else {
      static_assert(sizeof...(Members) == 0, "This command takes no argument");
      return command.Execute();
    }
  }

  /// The handler is a member function of the owner or a lambda; its parameter says which event it hears. One
  /// without a parameter names it: `RegisterEvent<ShuffleEvent>(this, &Board::Redraw)`.
  template <class Event = void, class Owner, class Function>
  void RegisterEvent(Owner* owner, Function function) {
    events.Add<EventOf<Event, Function>>({owner, std::move(function)});
  }

  /// Removes the latest registration of that member function of that owner.
  template <class Event = void, class Owner, class Function>
  void UnRegisterEvent(Owner* owner, Function function) {
    events.Remove<EventOf<Event, Function>>({owner, function});
  }

  /// Calls, in order, the handlers that are registered for the event's type at this moment.
  template <class Event>
  void SendEvent(const Event& event) {
    events.Send(event);
  }

 protected:
  [[noreturn]] static void ThrowNotInitialized(std::string_view locatorType);

  static inline IServiceLocator* locator = nullptr;

 private:
  // A function-style cast of a single value would convert anything to anything.
  template <class Argument, class... Members>
  static Argument MakeArgument(Members&&... members) {
    static_assert(std::is_constructible_v<Argument, Members...>, "The command does not take these arguments");
    return Argument(std::forward<Members>(members)...);
  }

  virtual void* FindService(TypeKey type) const = 0;

  EventTable events;
  CommandTable commands;
};

}  // namespace radever
