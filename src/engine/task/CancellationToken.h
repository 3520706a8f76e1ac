#pragma once

#include <memory>

#include "engine/core/Failures.h"
#include "engine/core/Tracked.h"

namespace radever {

/// Asks a flow to give up. A default token never fires.
class CancellationToken {
 public:
  CancellationToken() = default;
  /// Fires when the object is gone.
  explicit CancellationToken(const Tracked& object) : lifeline(object.GetLifeline()) {}

  bool IsCancellationRequested() const { return lifeline.IsCut() || (fired && *fired); }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw Cancelled{};
  }

 private:
  friend class CancellationSource;

  Lifeline lifeline;
  std::shared_ptr<const bool> fired;
};

/// Fires its tokens on `Cancel`. Copies are the same source.
class CancellationSource {
 public:
  void Cancel() { *fired = true; }
  CancellationToken Token() const {
    CancellationToken token;
    token.fired = fired;
    return token;
  }
  bool operator==(const CancellationSource&) const = default;

 private:
  std::shared_ptr<bool> fired = std::make_shared<bool>();
};

}  // namespace radever
