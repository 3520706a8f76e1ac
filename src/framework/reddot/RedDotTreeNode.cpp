/*
 * Passes notification flags up a tree: SetRedDot stores a node's own flag, then works out each
 * ancestor's from its direct children.
 */
#include "framework/reddot/RedDotTreeNode.h"

#include "platform/Log.h"

namespace radever {
namespace {

std::string_view Spelled(bool state) { return state ? "True" : "False"; }

}  // namespace

RedDotTreeNode::RedDotTreeNode(std::string nodeName, RedDotTreeNode* parent)
    : nodeName(std::move(nodeName)), parent(parent) {
  onRedDotChanged.Add(this, [this](bool state) { Log::Info("{} => {}", NodeName(), Spelled(state)); });
}

RedDotTreeNode& RedDotTreeNode::AddChild(std::unique_ptr<RedDotTreeNode> child) {
  child->parent = this;
  return *children.emplace_back(std::move(child));
}

void RedDotTreeNode::SetHasRedDot(bool state) {
  // The new state is stored before the signal is raised, so a handler that reads HasRedDot sees
  // it.
  if (std::exchange(hasRedDot, state) != state) onRedDotChanged(state);
}

void RedDotTreeNode::SetRedDot(bool state) {
  SetHasRedDot(state);
  UpdateParentRedDot();
}

void RedDotTreeNode::UpdateParentRedDot() {
  // The walk goes from the nearest ancestor to the root, because each level reads the flags just
  // computed below it.
  for (RedDotTreeNode* ancestor = parent; ancestor; ancestor = ancestor->parent) {
    ancestor->SetHasRedDot(std::ranges::any_of(ancestor->children, &RedDotTreeNode::HasRedDot));
  }
}

std::string RedDotTreeNode::ToString() const { return fmt::format("{} {}", nodeName, Spelled(hasRedDot)); }

}  // namespace radever
