#pragma once

#include <string_view>

namespace radever {

class RedDotTreeNode;

/// The tree of notification flags, by the names of its nodes.
class IRedDotManager {
 public:
  virtual ~IRedDotManager() = default;

  /// Null when no node has the name.
  virtual RedDotTreeNode* GetNode(std::string_view nodeType) = 0;
  /// Does nothing when no node has the name.
  virtual void SetRedDot(std::string_view nodeType, bool state) = 0;
};

}  // namespace radever
