/*
 * Recycles views: `Get` hands out the one released last, or a new one if none waits, and `Release`
 * parks it. The pool resets only the parent and the local position, so the rest of a view's state
 * is up to its user.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/scene/Draft.h"

namespace radever {

/// Instances of one template, which wait under an inactive node between their uses.
template <std::derived_from<Component> View>
class ViewPool {
 public:
  static constexpr size_t DefaultCapacity = 10;
  static constexpr size_t MaxKept = 50;

  ViewPool() = default;
  ViewPool(Template layout, Node& bin) : layout(std::move(layout)), bin(&bin) { idle.reserve(DefaultCapacity); }

  View& Get(Node& parent) {
    if (idle.empty()) idle.push_back(&Instantiate<View>(layout, bin));
    View& view = *idle.back();
    idle.pop_back();
    view.GetNode().SetParent(&parent);
    return view;
  }

  void Release(View& view) {
    Node& node = view.GetNode();
    // The parent tells a waiting view from one in use. A second entry in `idle` would give the
    // same view to two users.
    if (node.Parent() == bin) throw std::logic_error(node.Name() + " was released to its pool twice");
    node.SetParent(bin);
    node.SetLocalPosition(Vec3{});
    idle.size() < MaxKept ? idle.push_back(&view) : node.Destroy();
  }

 private:
  Template layout;
  Node* bin = nullptr;
  std::vector<View*> idle;
};

}  // namespace radever
