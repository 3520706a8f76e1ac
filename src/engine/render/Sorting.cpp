/*
 * Overrides the inherited sort key while switched on, and routes each setting through
 * Scene::Change.
 */
#include "engine/render/Sorting.h"

#include "engine/scene/Scene.h"

namespace radever {

void Sorting::SetSortingLayer(SortingLayer layer) { Scene::Change(options.layer, layer); }

void Sorting::SetSortingOrder(int order) { Scene::Change(options.order, order); }

void Sorting::SetOverrideSorting(bool on) { Scene::Change(options.overrides, on); }

void Sorting::Influence(DrawState& state) const {
  // Nearness comes from this node's z, not from each descendant's.
  if (options.overrides) state.key = {options.layer, options.order, SortKey::NearnessAt(GetNode().Position().z)};
}

}  // namespace radever
