/*
 * Builds the tree of flags and finds its nodes by name through a map of pointers, while each
 * parent owns its children.
 */
#include "framework/reddot/AbstractRedDotManager.h"

#include <stdexcept>

namespace radever {

RedDotTreeNode& AbstractRedDotManager::CreateNode(std::string_view nodeType, std::string_view parentNodeType) {
  RedDotTreeNode* const parent = GetNode(parentNodeType);
  if (!parent) throw std::invalid_argument("Parent node not found");
  RedDotTreeNode& node = parent->AddChild(std::make_unique<RedDotTreeNode>(std::string{nodeType}, parent));
  // The pointer stays valid as the tree grows, because a list of children holds unique_ptrs and
  // not the nodes themselves.
  nodeCache[node.NodeName()] = &node;
  return node;
}

RedDotTreeNode* AbstractRedDotManager::GetNode(std::string_view nodeType) {
  const auto found = nodeCache.find(nodeType);
  return found == nodeCache.end() ? nullptr : found->second;
}

void AbstractRedDotManager::SetRedDot(std::string_view nodeType, bool state) {
  if (RedDotTreeNode* const node = GetNode(nodeType)) node->SetRedDot(state);
}

}  // namespace radever
