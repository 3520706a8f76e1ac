#pragma once

#include <atomic>
#include <chrono>
#include <mutex>

#include "platform/Java.h"
#include "platform/desktop/Workers.h"

namespace radever::platform {

/// The Java side of the bridge on a machine without Java: classes and objects are tables of C++ functions, and
/// callbacks come from real threads. Tests can read the calls that were made and make any of them go wrong.
class DesktopJava final : public Java {
 public:
  using Method = std::function<JavaValue(const JavaArgs&)>;

  /// What an object, or the static side of a class, answers.
  struct Members {
    std::map<std::string, Method, std::less<>> methods;
    std::map<std::string, JavaValue, std::less<>> fields;
  };

  struct Call {
    std::string className;
    std::string method;
    JavaArgs args;
    std::string thread;  ///< "main", UiThread, or the name that was given to Post.
  };

  static constexpr std::string_view UiThread = "ui";
  /// The static method that Construct calls.
  static constexpr const char* Constructor = "<init>";

  ~DesktopJava() override { Disconnect(); }

  // For stand-ins.
  void DefineClass(const std::string& name, Members statics);
  JavaObject MakeObject(std::string className, Members members);
  /// A method that does nothing but give this answer.
  static Method Answer(JavaValue value = {});
  void SetCurrentActivity(JavaObject activity) { currentActivity = std::move(activity); }
  /// Runs a task on the Java thread of that name.
  void Post(std::string_view thread, std::function<void()> task);

  // For tests. A method is named alone, whatever its class; the callbacks of proxies count as methods too.
  /// Calls are kept from then on; stopping lets go of those kept.
  void RecordCalls(bool record = true);
  std::vector<Call> Calls() const;
  std::vector<Call> Calls(std::string_view method) const;
  /// The method throws JavaError.
  void MakeFail(const std::string& method);
  /// The method answers, but nothing that it posts is ever run; a callback is not delivered.
  void MakeSilent(const std::string& method);
  /// The method first holds its thread for a real time. Settle does not wait for it; Heal ends it.
  void MakeSlow(const std::string& method, std::chrono::milliseconds delay);
  void Heal();
  /// Waits until the Java threads have nothing left to do.
  void Settle() { threads.Settle(); }

  JavaObject Class(std::string_view name) override;
  JavaObject Construct(std::string_view className, const JavaArgs& args) override;
  JavaObject Proxy(std::string_view interfaceName, JavaCallbacks callbacks) override;
  JavaObject CurrentActivity() override { return currentActivity; }
  void SetDebugOutput(bool on) override { debugOutput = on; }
  void Disconnect() override;

 private:
  class ObjectPeer;
  class ProxyPeer;

  struct Fault {
    bool fails = false;
    bool silent = false;
    std::chrono::milliseconds delay{};
  };

  /// Records a call and lets its fault happen. False when the call is to be silent.
  bool Admit(const std::string& className, std::string_view method, const JavaArgs& args);

  mutable std::mutex mutex;  ///< Guards the four containers.
  std::map<std::string, JavaObject, std::less<>> classes;
  std::map<std::string, Fault, std::less<>> faults;
  std::vector<Call> calls;
  std::vector<std::weak_ptr<ProxyPeer>> proxies;
  JavaObject currentActivity;
  std::atomic<bool> recording = false;
  std::atomic<bool> debugOutput = false;
  std::atomic<bool> connected = true;
  Workers threads;
};

/// An argument of a call to a stand-in; throws JavaError when it is missing or of another type.
template <typename T>
T Argument(const JavaArgs& args, std::size_t index) {
  if (index >= args.size()) throw JavaError("A Java method was given too few arguments");
  return JavaCast<T>(args[index]);
}

}  // namespace radever::platform
