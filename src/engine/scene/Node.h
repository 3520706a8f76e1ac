#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace radever {

/// Object layers decide what a camera sees and what a ray hits, not the drawing order.
enum class Layer : uint8_t { Default = 0, UI = 5, Game = 6, Guide = 7 };

constexpr uint32_t MaskOf(Layer layer) { return 1u << static_cast<int>(layer); }

/// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// An object of the scene: a rectangle anchored in its parent's, with y up, that owns its children and components.
/// Nothing is freed before the end of a frame, so a plain pointer is good until the next wait.
class Node final : public Tracked {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer value);

  // Life

  bool IsActive() const { return active; }
  /// Active itself, like all its ancestors, and part of the scene.
  bool IsActiveInScene() const { return activeInScene; }
  void SetActive(bool on);
  /// Takes effect at the end of the frame.
  void Destroy();
  /// Leaves its parent and stops at once; only the memory waits for the end of the frame.
  void DestroyNow();
  void KeepAcrossScenes() { keptAcrossScenes = true; }

  // Hierarchy

  /// Null at the top of the scene.
  Node* Parent() const;
  /// A null parent is the top of the scene. Keeps the anchored position and local scale unless told to stay in place.
  void SetParent(Node* newParent, bool keepWorldPlacement = false);
  /// An empty child on this node's layer.
  Node& AddChild(std::string childName);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  /// A view: do not add or move children while walking it.
  auto Children() const {
    return children | std::views::transform([](const std::unique_ptr<Node>& child) -> Node& { return *child; });
  }
  /// The first descendant of that name.
  Node* Find(std::string_view descendantName) const;
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // Components

  /// On a node of the scene the creation hooks run before this returns.
  template <std::derived_from<Component> T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    auto* component = new T(std::forward<Arguments>(arguments)...);
    Attach(std::unique_ptr<Component>{component});
    return *component;
  }
  /// For a component built from its option struct: `node.Add<Image>({.sprite = …})`.
  template <std::derived_from<Component> T>
  T& Add(typename T::Options options) {
    return Add<T, typename T::Options>(std::move(options));
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// `T` may also be an interface that a component implements.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Throws when there is none.
  template <class T>
  T& Require() const {
    if (T* match = Get<T>()) return *match;
    ThrowMissing(typeid(T));
  }
  template <class T>
  T& GetOrAdd() {
    T* match = Get<T>();
    return match ? *match : Add<T>();
  }
  /// These three look at this node too, and at inactive ones.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    const auto all = GetAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    for (Component* component : ComponentsBelow(Order::ParentsFirst)) {
      if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

  // Rectangle

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  /// Of the pivot, from its place among the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 value);
  /// The size less the distance between the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
  /// The lower left corner from the lower left anchor, and the upper right corner from the upper right one.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Covers the parent, less the margins.
  void Stretch(Insets margins = {});
  /// In this node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-size * pivot, size}; }
  /// The upright box around the rectangle, in the world.
  Rect WorldRect() const;

  // Transform. Depth (z) only orders drawing, so it adds up and is never scaled; smaller is nearer.

  Vec3 LocalPosition() const { return {AnchorOrigin() + anchoredPosition, z}; }
  void SetLocalPosition(Vec3 value);
  void SetLocalPosition(Vec2 value) { SetAnchoredPosition(value - AnchorOrigin()); }
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value);
  void SetScale(float uniform) { SetScale(Vec2{uniform}); }
  /// Degrees, counter-clockwise.
  float Rotation() const { return rotation; }
  void SetRotation(float degrees);

  /// In the world.
  Vec3 Position() const { return {ToWorld().origin, worldZ}; }
  void SetPosition(Vec3 world);
  Vec2 WorldScale() const;
  const Affine& ToWorld() const {
    if (worldStale) RefreshWorld();
    return toWorld;
  }
  Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse().Point(world); }

 private:
  friend class Component;
  friend class Draft;
  friend class Scene;

  enum class Order { ParentsFirst, ChildrenFirst };

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  void Attach(std::unique_ptr<Component> component);
  /// Takes a tree that has no parent; one that is new to the scene gets its creation hooks.
  void Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  std::vector<Component*> ComponentsBelow(Order order) const;
  void CollectComponents(Order order, std::vector<Component*>& out) const;
  void Notify(void (Component::*hook)());
  void InheritState();
  void RefreshRunning();
  void CutAllLifelines();

  Vec2 AnchorSpan() const;
  Vec2 AnchorOrigin() const;
  void RefreshRect(bool pivotMoved = false);
  void InvalidateWorld();
  void RefreshWorld() const;

  std::string name;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec2 anchorMin = Anchor::Center;
  Vec2 anchorMax = Anchor::Center;
  Vec2 pivot = Anchor::Center;
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{};
  Vec2 size{};
  Vec2 scale{1};
  float rotation = 0;
  float z = 0;

  mutable Affine toWorld;
  mutable float worldZ = 0;
  mutable bool worldStale = true;

  Layer layer = Layer::Default;
  bool active = true;
  bool inScene = false;
  bool activeInScene = false;
  bool keptAcrossScenes = false;
};

}  // namespace radever
