#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace radever {

/// One notification flag. A node with children is lit when any of them is.
class RedDotTreeNode : public Tracked {
 public:
  RedDotTreeNode(std::string nodeName, RedDotTreeNode* parent);

  const std::string& NodeName() const { return nodeName; }
  RedDotTreeNode* Parent() const { return parent; }
  const std::vector<std::unique_ptr<RedDotTreeNode>>& Children() const { return children; }
  RedDotTreeNode& AddChild(std::unique_ptr<RedDotTreeNode> child);

  bool HasRedDot() const { return hasRedDot; }
  /// Sets this flag alone.
  void SetHasRedDot(bool state);
  /// Sets this flag and, changed or not, recomputes every ancestor's.
  void SetRedDot(bool state);
  void UpdateParentRedDot();
  /// Raised only when the flag changes.
  Signal<bool>& OnRedDotChanged() { return onRedDotChanged; }

  std::string ToString() const;

 private:
  std::string nodeName;
  bool hasRedDot = false;
  std::vector<std::unique_ptr<RedDotTreeNode>> children;
  RedDotTreeNode* parent;
  Signal<bool> onRedDotChanged;
};

}  // namespace radever
