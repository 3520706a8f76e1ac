/*
 * Plays the Java side with tables of C++ functions and a set of named threads. A call to an object
 * or a proxy passes through Admit, which records it and then delays, fails or silences it as
 * planned, before the function behind the name runs. Objects look the name up first and throw when
 * it is missing, while proxies ignore a callback that nobody gave. Once Disconnect has cleared
 * `connected`, nothing sets it again, and both posts and callbacks are dropped.
 */
#include "platform/desktop/DesktopJava.h"

#include "platform/Log.h"

namespace radever::platform {
namespace {

/// While one lives that was made with true, what its thread posts is dropped.
class Silence {
 public:
  // A call made inside a silent one stays silent even when its own fault is not: true || false
  // keeps `active` true until the outer object restores it.
  explicit Silence(bool silent) : before(std::exchange(active, active || silent)) {}
  ~Silence() { active = before; }

  static bool IsActive() { return active; }

 private:
  static inline thread_local bool active = false;
  bool before;
};

}  // namespace

class DesktopJava::ObjectPeer final : public JavaPeer {
 public:
  ObjectPeer(DesktopJava& java, std::string className, Members members)
      : java(java), className(std::move(className)), members(std::move(members)) {}

  JavaValue Invoke(std::string_view name, const JavaArgs& args) override {
    const auto method = members.methods.find(name);
    if (method == members.methods.end()) throw JavaError(fmt::format("{} has no method {}", className, name));
    // Admit runs first and may throw, in which case the method never starts. The silence lasts
    // until the method has returned, so its answer still gets through while its posts do not.
    const Silence silence(!java.Admit(className, name, args));
    return method->second(args);
  }

  JavaValue Field(std::string_view name) override {
    const auto field = members.fields.find(name);
    if (field == members.fields.end()) throw JavaError(fmt::format("{} has no field {}", className, name));
    return field->second;
  }

 private:
  DesktopJava& java;
  const std::string className;
  const Members members;
};

class DesktopJava::ProxyPeer final : public JavaPeer {
 public:
  ProxyPeer(DesktopJava& java, std::string_view interfaceName, JavaCallbacks callbacks)
      : java(java), interfaceName(interfaceName), callbacks(std::move(callbacks)) {}

  JavaValue Invoke(std::string_view name, const JavaArgs& args) override {
    // Admit may sleep, and a Disconnect in the meantime wakes it. The second look at `connected`
    // keeps such a late callback from reaching the game.
    if (!java.connected || !java.Admit(interfaceName, name, args) || !java.connected) return {};
    if (const auto callback = callbacks.find(name); callback != callbacks.end()) callback->second(args);
    return {};
  }

  JavaValue Field(std::string_view name) override {
    throw JavaError(fmt::format("{} has no field {}", interfaceName, name));
  }

  void Release() { callbacks.clear(); }

 private:
  DesktopJava& java;
  const std::string interfaceName;
  JavaCallbacks callbacks;
};

void DesktopJava::DefineClass(const std::string& name, Members statics) {
  JavaObject type = MakeObject(name, std::move(statics));
  const std::scoped_lock lock(mutex);
  classes[name] = std::move(type);
}

JavaObject DesktopJava::MakeObject(std::string className, Members members) {
  return JavaObject(std::make_shared<ObjectPeer>(*this, std::move(className), std::move(members)));
}

DesktopJava::Method DesktopJava::Answer(JavaValue value) {
  return [value = std::move(value)](const JavaArgs&) { return value; };
}

void DesktopJava::Post(std::string_view thread, std::function<void()> task) {
  if (connected && !Silence::IsActive()) threads.Post(thread, std::move(task));
}

void DesktopJava::RecordCalls(bool record) {
  const std::scoped_lock lock(mutex);
  recording = record;
  if (!record) calls.clear();
}

std::vector<DesktopJava::Call> DesktopJava::Calls() const {
  const std::scoped_lock lock(mutex);
  return calls;
}

std::vector<DesktopJava::Call> DesktopJava::Calls(std::string_view method) const {
  std::vector<Call> matches = Calls();
  std::erase_if(matches, [&](const Call& call) { return call.method != method; });
  return matches;
}

void DesktopJava::MakeFail(const std::string& method) {
  const std::scoped_lock lock(mutex);
  faults[method].fails = true;
}

void DesktopJava::MakeSilent(const std::string& method) {
  const std::scoped_lock lock(mutex);
  faults[method].silent = true;
}

void DesktopJava::MakeSlow(const std::string& method, std::chrono::milliseconds delay) {
  const std::scoped_lock lock(mutex);
  faults[method].delay = delay;
}

void DesktopJava::Heal() {
  {
    // The lock must be gone before Settle, because the threads it waits for may need the mutex in
    // Admit.
    const std::scoped_lock lock(mutex);
    faults.clear();
  }
  // A thread that has met a slow call but is not yet asleep would miss the wake-up.
  threads.Settle();
  threads.WakeSleepers();
}

JavaObject DesktopJava::Class(std::string_view name) {
  const std::scoped_lock lock(mutex);
  const auto type = classes.find(name);
  if (type == classes.end()) throw JavaError(fmt::format("There is no Java class {}", name));
  return type->second;
}

JavaObject DesktopJava::Construct(std::string_view className, const JavaArgs& args) {
  // The constructor is an ordinary method of the static side, so it is recorded and made to fail
  // under the name "<init>", for all classes at once.
  return JavaCast<JavaObject>(Class(className).Peer().Invoke(Constructor, args));
}

JavaObject DesktopJava::Proxy(std::string_view interfaceName, JavaCallbacks callbacks) {
  auto proxy = std::make_shared<ProxyPeer>(*this, interfaceName, std::move(callbacks));
  const std::scoped_lock lock(mutex);
  // The list holds weak pointers and keeps no proxy alive; clearing out the dead ones here stops
  // it from growing with every proxy made.
  std::erase_if(proxies, [](const auto& other) { return other.expired(); });
  proxies.push_back(proxy);
  return JavaObject(std::move(proxy));
}

void DesktopJava::Disconnect() {
  // This comes first so that no new work is queued while Heal wakes the sleepers and Settle waits
  // for the rest.
  connected = false;
  Heal();
  threads.Settle();
  // Callbacks hold pieces of the game, which must not outlive it. Their destructors may use the bridge again.
  std::unique_lock lock(mutex);
  const auto made = std::exchange(proxies, {});
  lock.unlock();
  for (const auto& proxy : made) {
    if (const auto alive = proxy.lock()) alive->Release();
  }
}

bool DesktopJava::Admit(const std::string& className, std::string_view method, const JavaArgs& args) {
  if (debugOutput) Log::Info("Java call {}.{}", className, method);
  Fault fault;
  {
    const std::scoped_lock lock(mutex);
    // Recording precedes the fault, so calls that fail or are silenced are listed too.
    if (recording) calls.push_back({className, std::string(method), args, std::string(Workers::CurrentThread())});
    if (const auto planned = faults.find(method); planned != faults.end()) fault = planned->second;
  }
  // Faults of one method add up: slow by 200 ms and failing, it sleeps 200 ms and then throws. The
  // fault was copied, so the sleep holds no lock.
  if (fault.delay.count() > 0) threads.Sleep(fault.delay);
  if (fault.fails) throw JavaError(fmt::format("{}.{} failed", className, method));
  return !fault.silent;
}

}  // namespace radever::platform
