#pragma once

#include <utility>

#include "engine/core/Tracked.h"

namespace radever {

class IUIManager;

/// Holds one input lock until it is disposed or goes out of scope. It may outlive the manager.
class [[nodiscard]] LockInputScope {
 public:
  /// Holds nothing: for a field that is given a scope later.
  LockInputScope() = default;
  explicit LockInputScope(IUIManager& ui);
  LockInputScope(LockInputScope&& other) noexcept : manager(std::exchange(other.manager, {})) {}
  LockInputScope& operator=(LockInputScope&& other) noexcept;
  ~LockInputScope() { Dispose(); }

  void Dispose();

 private:
  Ref<IUIManager> manager;
};

}  // namespace radever
