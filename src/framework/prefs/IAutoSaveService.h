#pragma once

#include "framework/locator/IService.h"

namespace radever {

/// Calls its handlers when the game leaves the foreground, once for each time it leaves.
class IAutoSaveService : public virtual IService {
 public:
  virtual void RegisterAutoSave(Handler<> handler) = 0;
  virtual void UnregisterAutoSave(const Handler<>& handler) = 0;

  void RegisterAutoSave(auto* owner, auto function) { RegisterAutoSave({owner, std::move(function)}); }
  void UnregisterAutoSave(auto* owner, auto function) { UnregisterAutoSave({owner, function}); }
};

}  // namespace radever
