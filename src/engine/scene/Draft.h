#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Node.h"

namespace radever {

/// A node under construction, outside the scene, where no hook has run yet. It is a cheap handle whose methods chain,
/// so that a template reads like the thing it builds:
///
///     Draft root{"Badge"};
///     auto& badge = root.Add<Badge>();
///     return root.Size(64, 64).Pin(Anchor::TopRight).Children({
///         Draft{"Dot"}.Stretch().With<Image>({.sprite = LoadSprite("dot")}).Bind(badge.imgDot),
///     });
class Draft {
 public:
  explicit Draft(std::string name = {});

  Node& operator*() const { return *node; }
  Node* operator->() const { return node; }

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) const {
    return node->Add<T>(std::forward<Arguments>(arguments)...);
  }
  template <class T>
  T& Add(typename T::Options options) const {
    return node->Add<T>(std::move(options));
  }

  /// `Add` for a chain.
  template <class T, class... Arguments>
  Draft With(Arguments&&... arguments) const {
    Add<T>(std::forward<Arguments>(arguments)...);
    return *this;
  }
  template <class T>
  Draft With(typename T::Options options) const {
    Add<T>(std::move(options));
    return *this;
  }

  /// Points a component's field at this node, or at the first component of the field's type on or below it.
  template <class T>
  Draft Bind(T*& field) const {
    if constexpr (std::is_same_v<T, Node>) {
      field = node;
    } else {
      field = node->GetInChildren<T>();
      if (!field) node->ThrowMissing(typeid(T));
    }
    return *this;
  }
  /// Appends to a list field.
  template <class T>
  Draft Bind(std::vector<T*>& list) const {
    return Bind(list.emplace_back());
  }

  Draft Child(const Draft& child) const;
  Draft Children(const std::vector<Draft>& children) const;

  Draft Named(std::string name) const;
  Draft Size(float width, float height) const;
  Draft Size(Vec2 size) const { return Size(size.x, size.y); }
  /// The anchored position, y up.
  Draft At(float x, float y) const;
  /// Anchors it at a point of the parent; the pivot stays, so `At` then places its centre.
  Draft Anchored(Vec2 anchor) const;
  Draft Anchors(Vec2 min, Vec2 max) const;
  Draft Pivot(Vec2 pivot) const;
  /// Anchor and pivot alike: `Pin(Anchor::TopLeft, 40, -40)` sits 40 units inside that corner.
  Draft Pin(Vec2 anchor, float x = 0, float y = 0) const;
  Draft Stretch(Insets margins = {}) const;
  Draft Scaled(float scale) const;
  Draft Rotated(float degrees) const;
  /// With everything below it so far.
  Draft OnLayer(Layer layer) const;
  Draft Inactive() const;

 private:
  friend Node& Instantiate(const Draft& draft, Node* parent);

  /// Hands the tree to its parent; the handle then still points at the node.
  void PlaceUnder(Node& parent) const;

  std::shared_ptr<std::unique_ptr<Node>> unplaced;
  Node* node;
};

/// Builds a fresh tree each time it runs. To copy an instance, run its template again.
using Template = std::function<Draft()>;

/// Puts a tree into the scene (at its top without a parent) and runs its creation hooks. Nodes left on the default
/// layer take the parent's.
Node& Instantiate(const Draft& draft, Node* parent = nullptr);
Node& Instantiate(const Template& layout, Node* parent = nullptr);

/// The same, answering a component of the tree's root.
template <class T, class Source>
T& Instantiate(const Source& source, Node* parent = nullptr) {
  return Instantiate(source, parent).template Require<T>();
}

}  // namespace radever
