#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace radever::platform {

class JavaPeer;

/// What the Java side threw, or a call that it could not make.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A shared handle of a Java object or class, released with its last copy; empty for null. On a class, Call and Get
/// reach the static members:
///
///     java.Class("java.util.Locale").Call<JavaObject>("getDefault").Call<std::string>("getLanguage")
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<JavaPeer> peer) : peer(std::move(peer)) {}

  /// Calls a method on this thread. Throws JavaError when it fails, or answers something other than a Result.
  template <typename Result = void, typename... Args>
  Result Call(std::string_view method, Args&&... args) const;
  /// Reads a field.
  template <typename Result>
  Result Get(std::string_view field) const;

  explicit operator bool() const { return peer != nullptr; }
  bool operator==(const JavaObject&) const = default;
  /// Throws JavaError for null.
  JavaPeer& Peer() const;

 private:
  std::shared_ptr<JavaPeer> peer;
};

/// An argument or a result; std::monostate is null, and also what a void method answers.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaObject>;
using JavaArgs = std::vector<JavaValue>;

/// The value as a T. Null gives an empty object or string; any other mismatch throws JavaError.
template <typename T>
T JavaCast(const JavaValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  if (std::is_class_v<T> && std::holds_alternative<std::monostate>(value)) return T{};
  throw JavaError("A Java value is not of the type that was asked for");
}

/// The object behind a handle: what a port implements.
class JavaPeer {
 public:
  virtual ~JavaPeer() = default;

  virtual JavaValue Invoke(std::string_view method, const JavaArgs& args) = 0;
  virtual JavaValue Field(std::string_view name) = 0;
};

/// The methods of a proxy by name. They run on whichever thread Java calls them from.
using JavaCallbacks = std::map<std::string, std::function<void(const JavaArgs&)>, std::less<>>;

/// The bridge to Android's Java code. Safe from any thread; failures throw JavaError.
class Java {
 public:
  virtual ~Java() = default;

  virtual JavaObject Class(std::string_view name) = 0;
  virtual JavaObject Construct(std::string_view className, const JavaArgs& args) = 0;
  /// An object that implements a Java interface in C++. A method without a callback does nothing.
  virtual JavaObject Proxy(std::string_view interfaceName, JavaCallbacks callbacks) = 0;
  virtual JavaObject CurrentActivity() = 0;
  /// Whether every call through the bridge is logged.
  virtual void SetDebugOutput(bool on) = 0;
  /// Waits for the callbacks that are running and delivers no more. Called before the game is taken down.
  virtual void Disconnect() = 0;

  template <typename... Args>
  JavaObject New(std::string_view className, Args&&... args) {
    return Construct(className, {JavaValue(std::forward<Args>(args))...});
  }

  /// Hands a task to the current activity's runOnUiThread and returns without waiting for it.
  void RunOnUiThread(std::function<void()> task);
};

template <typename Result, typename... Args>
Result JavaObject::Call(std::string_view method, Args&&... args) const {
  [[maybe_unused]] const JavaValue result = Peer().Invoke(method, {JavaValue(std::forward<Args>(args))...});
  if constexpr (!std::is_void_v<Result>) return JavaCast<Result>(result);
}

template <typename Result>
Result JavaObject::Get(std::string_view field) const {
  return JavaCast<Result>(Peer().Field(field));
}

}  // namespace radever::platform
