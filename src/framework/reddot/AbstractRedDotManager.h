#pragma once

#include <map>
#include <string>

#include "framework/reddot/IRedDotManager.h"
#include "framework/reddot/RedDotTreeNode.h"

namespace radever {

/// Owns a tree that starts as its root alone. Nodes are never removed.
class AbstractRedDotManager : public virtual IRedDotManager {
 public:
  static constexpr const char* Root = "Root";

  /// Throws when the parent is missing. A name that is taken passes to the new node.
  RedDotTreeNode& CreateNode(std::string_view nodeType, std::string_view parentNodeType);
  RedDotTreeNode* GetNode(std::string_view nodeType) override;
  void SetRedDot(std::string_view nodeType, bool state) override;

 protected:
  AbstractRedDotManager() = default;

 private:
  RedDotTreeNode root{Root, nullptr};
  std::map<std::string, RedDotTreeNode*, std::less<>> nodeCache{{Root, &root}};
};

}  // namespace radever
