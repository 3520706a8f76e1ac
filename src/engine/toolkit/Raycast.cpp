/*
 * Collects the raycast targets under a screen point, highest sort key first. Visit walks down the
 * scene and passes the draw state by value, so that a clip or key entered in one branch leaves its
 * siblings alone. A clip that misses the point, or a canvas group that lets it through, rules out
 * the whole branch.
 */
#include "engine/toolkit/Raycast.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/CanvasGroup.h"

namespace radever {
namespace {

struct Ray {
  Vec2 world;
  const Node* alsoHit;
  std::vector<RaycastHit> hits;

  bool Meets(const Node& node, const RaycastTarget& target) const {
    // Counts as hit wherever the point lies, but only if Visit gets as far as this node.
    if (&node == alsoHit) return true;
    const Rect rect = target.HitRect();
    // A node scaled to nothing has no inverse to bring the point into its space.
    const bool hasArea = rect.size.x > 0 && rect.size.y > 0 && node.ToWorld().Determinant() != 0;
    return hasArea && rect.Contains(node.WorldToLocal(world));
  }

  void Visit(Node& node, DrawState state) {
    if (const auto* group = node.Get<CanvasGroup>(); group && group->Enabled() && !group->BlocksRaycasts()) return;
    state.Enter(node);
    if (state.clip && !state.clip->Contains(world)) return;

    for (const auto& component : node.Components()) {
      auto* target = component->IsRunning() ? dynamic_cast<RaycastTarget*>(component.get()) : nullptr;
      if (!target || !target->IsRaycastTarget() || !Meets(node, *target)) continue;
      // Ahead of its equals, since they come earlier in the hierarchy.
      const SortKey key = target->HitKey(state.key);
      hits.insert(std::ranges::lower_bound(hits, key, std::greater{}, &RaycastHit::key), {&node, target, key});
    }
    for (Node& child : node.Children()) {
      if (child.IsActive()) Visit(child, state);
    }
  }
};

}  // namespace

std::vector<RaycastHit> RaycastAll(Vec2 screenPoint, const Node* alsoHit) {
  Ray ray{Camera::ScreenToWorld(screenPoint), alsoHit};
  ray.Visit(Scene::Current().Root(), {});
  // A plain return would copy, since a member is not moved from implicitly.
  return std::move(ray.hits);
}

}  // namespace radever
