/*
 * Builds a node tree by chained calls and hands it over to a parent. Copies of a draft share one
 * node and its ownership, so each setter changes that node and returns a copy for the next call.
 * PlaceUnder gives the ownership away once; the plain node pointer still refers to the same node
 * afterwards, which lets Instantiate return it.
 */
#include "engine/scene/Draft.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace radever {
namespace {

void FillInLayer(Node& node, Layer layer) {
  // A layer chosen explicitly stays and is what the node's own children inherit; only Default is
  // replaced.
  if (node.GetLayer() == Layer::Default) node.SetLayer(layer);
  for (Node& child : node.Children()) FillInLayer(child, node.GetLayer());
}

}  // namespace

Draft::Draft(std::string name)
    : unplaced(std::make_shared<std::unique_ptr<Node>>(std::make_unique<Node>(std::move(name)))),
      node(unplaced->get()) {}

void Draft::PlaceUnder(Node& parent) const {
  // The first placing empties the pointer that all copies share, so a second one through any copy
  // ends here.
  if (!*unplaced) throw std::logic_error("A draft was placed twice; build a second one instead");
  parent.Adopt(std::move(*unplaced));
}

Draft Draft::Child(const Draft& child) const {
  child.PlaceUnder(*node);
  return *this;
}

Draft Draft::Children(const std::vector<Draft>& children) const {
  for (const Draft& child : children) child.PlaceUnder(*node);
  return *this;
}

Draft Draft::Named(std::string name) const {
  node->SetName(std::move(name));
  return *this;
}

Draft Draft::Size(float width, float height) const {
  node->SetSizeDelta({width, height});
  return *this;
}

Draft Draft::At(float x, float y) const {
  node->SetAnchoredPosition({x, y});
  return *this;
}

Draft Draft::Anchored(Vec2 anchor) const { return Anchors(anchor, anchor); }

Draft Draft::Anchors(Vec2 min, Vec2 max) const {
  node->SetAnchors(min, max);
  return *this;
}

Draft Draft::Pivot(Vec2 pivot) const {
  node->SetPivot(pivot);
  return *this;
}

// The same point serves as anchor and pivot: with (1, 1) and an offset of (-10, -10), the node's
// corner lies 10 units inside the parent's.
Draft Draft::Pin(Vec2 anchor, float x, float y) const { return Anchored(anchor).Pivot(anchor).At(x, y); }

Draft Draft::Stretch(Insets margins) const {
  node->Stretch(margins);
  return *this;
}

Draft Draft::Scaled(float scale) const {
  node->SetScale(scale);
  return *this;
}

Draft Draft::Rotated(float degrees) const {
  node->SetRotation(degrees);
  return *this;
}

Draft Draft::OnLayer(Layer layer) const {
  // Set directly first, since FillInLayer would leave a node that already has another layer.
  node->SetLayer(layer);
  FillInLayer(*node, layer);
  return *this;
}

Draft Draft::Inactive() const {
  node->SetActive(false);
  return *this;
}

Node& Instantiate(const Draft& draft, Node* parent) {
  Node& adopter = parent ? *parent : Scene::Current().Root();
  FillInLayer(*draft, adopter.GetLayer());
  draft.PlaceUnder(adopter);
  return *draft;
}

Node& Instantiate(const Template& layout, Node* parent) {
  if (!layout) throw std::runtime_error("A missing template cannot be instantiated; register it under its address");
  return Instantiate(layout(), parent);
}

}  // namespace radever
