/*
 * Passes a group's fade and clip into the draw state; clips intersect, so a nested group can only
 * narrow what shows.
 */
#include "engine/render/DrawGroup.h"

#include "engine/render/DrawState.h"
#include "engine/scene/Scene.h"

namespace radever {

void DrawGroup::SetAlpha(float alpha) { Scene::Change(options.alpha, Clamp01(alpha)); }

void DrawGroup::Influence(DrawState& state) const {
  state.opacity *= options.alpha;
  if (!options.clips) return;
  const Rect own = GetNode().WorldRect();
  state.clip = state.clip ? state.clip->Intersection(own) : own;
}

}  // namespace radever
