/*
 * Turns the use of a null handle into a JavaError, and wraps C++ tasks as Runnable proxies for
 * Android's UI thread.
 */
#include "platform/Java.h"

namespace radever::platform {

JavaPeer& JavaObject::Peer() const {
  if (!peer) throw JavaError("A member of a null Java object was used");
  return *peer;
}

void Java::RunOnUiThread(std::function<void()> task) {
  const auto run = [task = std::move(task)](const JavaArgs&) { task(); };
  CurrentActivity().Call("runOnUiThread", Proxy("java.lang.Runnable", {{"run", run}}));
}

}  // namespace radever::platform
