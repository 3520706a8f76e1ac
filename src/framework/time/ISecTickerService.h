#pragma once

#include "framework/locator/IService.h"
#include "framework/time/DateTime.h"

namespace radever {

/// Calls its handlers with the local time after every second of game time, and at once on returning to the foreground.
class ISecTickerService : public virtual IService {
 public:
  /// Also calls this handler, and no other, at once.
  virtual void RegisterAndInvoke(Handler<DateTime> handler) = 0;
  virtual void Unregister(const Handler<DateTime>& handler) = 0;

  void RegisterAndInvoke(auto* owner, auto function) { RegisterAndInvoke({owner, std::move(function)}); }
  void Unregister(auto* owner, auto function) { Unregister({owner, function}); }
};

}  // namespace radever
