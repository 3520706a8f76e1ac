/*
 * Keeps the node tree in order: who owns whom, which nodes are active, and which component hooks
 * run when that changes. A parent owns its children, so a move is a `Detach` that yields ownership
 * followed by an `Adopt` that takes it. `Adopt` is also where a finished draft enters the scene:
 * state is inherited from the parent first, then hooks run. Destruction is merely queued on the
 * current `Scene`, which frees the nodes later.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace radever {

Node::Node(std::string name) : name(std::move(name)) {}
Node::~Node() = default;

void Node::SetLayer(Layer value) {
  if (std::exchange(layer, value) != value) Scene::MarkChanged();
}

void Node::SetActive(bool on) {
  // Outside the scene the flag is just stored; `InheritState` picks it up once the tree is
  // adopted.
  if (std::exchange(active, on) == on || !inScene) return;
  InheritState();
  RefreshRunning();
  parent->Notify(&Component::OnChildrenChanged);
}

void Node::Destroy() { Scene::Current().doomedNodes.emplace_back(this); }

void Node::DestroyNow() {
  // Stopping and moving to the top of the scene take effect here; the queued `Destroy` then leaves
  // the memory to `Scene::DestroyDoomed`.
  SetActive(false);
  SetParent(nullptr);
  Destroy();
}

// The scene's root is reported as null, while the top of a draft, which has no parent either but
// is not in the scene, is returned as it is.
Node* Node::Parent() const { return parent && parent->inScene && !parent->parent ? nullptr : parent; }

void Node::SetParent(Node* newParent, bool keepWorldPlacement) {
  Node& adopter = newParent ? *newParent : Scene::Current().Root();
  if (&adopter == parent) return;
  // Without a parent there is no owner to take the node from, and moving it below itself would
  // make a cycle that owns itself.
  if (!parent || adopter.IsWithin(*this)) {
    throw std::logic_error(
        fmt::format("Node {} cannot move under {}: it is a draft, or its ancestor", name, adopter.name));
  }
  // Read before `Detach`, since the world values depend on the old parent.
  const Vec3 position = Position();
  const Vec2 worldScale = WorldScale(), oldSize = size;
  adopter.Adopt(Detach());
  if (!keepWorldPlacement) return;

  const Vec2 inherited = adopter.WorldScale();
  // The local scale is what remains after the new parent's share: world scale 2 under a parent at
  // 4 becomes 0.5. A zero on either axis would divide by zero, so the local scale then stays.
  if (inherited.x != 0 && inherited.y != 0) SetScale(worldScale / inherited);
  SetSize(oldSize);
  SetPosition(position);
}

Node& Node::AddChild(std::string childName) {
  auto child = std::make_unique<Node>(std::move(childName));
  Node& added = *child;
  // Set before `Adopt`, whose `OnChildrenChanged` hook can already look at the child.
  added.layer = layer;
  Adopt(std::move(child));
  return added;
}

Node* Node::Find(std::string_view descendantName) const {
  // Depth first: a child's whole subtree is searched before its next sibling, and this node's own
  // name is not tested.
  for (const auto& child : children) {
    if (child->name == descendantName) return child.get();
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

int Node::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                          parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  const auto first = parent->children.begin();
  // The node is itself a child, so the upper bound is at least 0; `SetAsLastSibling` relies on the
  // clamp.
  const int from = SiblingIndex(), to = std::clamp(index, 0, parent->ChildCount() - 1);
  if (from == to) return;
  if (from < to) {
    // Moves one element and shifts those between: A B C D with 0 to 2 gives B C A D, and in the
    // other branch 3 to 1 gives A D B C.
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
  Scene::MarkChanged();
  parent->Notify(&Component::OnChildrenChanged);
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("Node {} has no {}; add one in its template", name, type.name()));
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.node = this;
  // On a draft the component waits for `Adopt` to create it.
  if (!inScene) return;
  added.Create();
  added.RefreshRunning();
}

void Node::Adopt(std::unique_ptr<Node> child) {
  Node& added = *children.emplace_back(std::move(child));
  // `Detach` leaves `inScene` as it was, so a moved node is told apart from a new one here. Both
  // values must be read before `InheritState` overwrites them.
  const bool newToScene = inScene && !added.inScene, wasActive = added.activeInScene;
  added.parent = this;
  added.RefreshRect();
  if (!inScene) return;

  added.InheritState();
  if (newToScene) {
    // Children come first, so a component can count on those below it being created already.
    for (Component* component : added.ComponentsBelow(Order::ChildrenFirst)) component->Create();
  } else {
    added.Notify(&Component::OnParentChanged);
  }
  if (newToScene || added.activeInScene != wasActive) added.RefreshRunning();
  Scene::MarkChanged();
  Notify(&Component::OnChildrenChanged);
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  // Ownership is taken out before the erase, which would otherwise destroy the node.
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  std::exchange(parent, nullptr)->Notify(&Component::OnChildrenChanged);
  return self;
}

// Hooks may rearrange the tree, so they are called from a list made beforehand.
std::vector<Component*> Node::ComponentsBelow(Order order) const {
  std::vector<Component*> all;
  CollectComponents(order, all);
  return all;
}

void Node::CollectComponents(Order order, std::vector<Component*>& out) const {
  const auto collectOwn = [&] {
    for (const auto& component : components) out.push_back(component.get());
  };
  if (order == Order::ParentsFirst) collectOwn();
  for (const auto& child : children) child->CollectComponents(order, out);
  if (order == Order::ChildrenFirst) collectOwn();
}

void Node::Notify(void (Component::*hook)()) {
  // The size is read again on each pass because a hook may add components to this node.
  for (size_t i = 0; i < components.size(); ++i) {
    if (Component& component = *components[i]; component.created && !component.disposed) component.Call(hook);
  }
}

void Node::InheritState() {
  inScene = parent->inScene;
  activeInScene = active && parent->activeInScene;
  // Flags settle throughout the subtree before the callers run hooks, so no hook sees it half
  // updated.
  for (const auto& child : children) child->InheritState();
}

void Node::RefreshRunning() {
  for (Component* component : ComponentsBelow(Order::ChildrenFirst)) component->RefreshRunning();
}

void Node::CutAllLifelines() {
  CutLifelines();
  for (const auto& component : components) component->CutLifelines();
  for (const auto& child : children) child->CutAllLifelines();
}

}  // namespace radever
