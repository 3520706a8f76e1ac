/*
 * Keeps a drawable's mesh cached and rebuilds it on request once it is dirty. Setters report
 * changes to the scene, and sort keys fall back to inherited values. Prefetching readies a
 * subtree's textures ahead of drawing.
 */
#include "engine/render/Drawable.h"

#include "engine/render/GpuTextures.h"

#include "engine/scene/Scene.h"

namespace radever {

void Drawable::SetColor(Color value) { Scene::Change(color, value); }

void Drawable::SetMaterial(Material value) {
  material = std::move(value);
  Scene::MarkChanged();
}

void Drawable::SetMeshDirty() {
  dirty = true;
  if (IsRunning()) Scene::MarkChanged();
}

Affine Drawable::MeshToWorld() const { return GetNode().ToWorld(); }

const Mesh& Drawable::CurrentMesh(float pixelsPerUnit) {
  BeforeDraw();
  // Stored before any build so that `BuildMesh` can read the new density; a change dirties only
  // meshes that have asked for it.
  if (std::exchange(density, pixelsPerUnit) != pixelsPerUnit && dependsOnDensity) dirty = true;
  if (dirty) {
    mesh.Clear();
    Failures::Guard(GetNode().Name(), [this] { BuildMesh(mesh); });
    bounds = mesh.Bounds();
    dirty = false;
  }
  return mesh;
}

float Drawable::PixelsPerUnit() {
  dependsOnDensity = true;
  return density;
}

void WorldDrawable::SetSortingLayer(SortingLayer value) { Scene::Change(layer, std::optional{value}); }

void WorldDrawable::SetSortingOrder(int value) { Scene::Change(order, std::optional{value}); }

SortKey WorldDrawable::SortKeyWithin(SortKey inherited) const {
  // Depth is not inherited: z = 2 gives nearness -2000, behind a node at z = 0.
  return {layer.value_or(inherited.layer), order.value_or(inherited.order),
          SortKey::NearnessAt(GetNode().Position().z)};
}

void SetSortingBelow(const Node& node, SortingLayer layer, int order) {
  for (WorldDrawable* drawable : node.GetAllInChildren<WorldDrawable>()) {
    drawable->SetSortingLayer(layer);
    drawable->SetSortingOrder(order);
  }
}

namespace {

// The node itself may still be inactive: it is about to show.
bool ActiveUpTo(const Node& below, const Node& top) {
  // `top` must be `below` or its ancestor, or the walk passes the root.
  for (const Node* node = &below; node != &top; node = node->Parent()) {
    if (!node->IsActive()) return false;
  }
  return true;
}

}  // namespace

bool PrefetchTexturesBelow(const Node& node, GpuTextures& textures) {
  bool ready = true;
  for (const Drawable* drawable : node.GetAllInChildren<Drawable>()) {
    if (!ActiveUpTo(drawable->GetNode(), node)) continue;
    // `Prepare` comes before `&&` so that later textures are still prepared after one was not
    // ready.
    if (Texture* texture = drawable->GetTexture()) ready = textures.Prepare(*texture) && ready;
  }
  return ready;
}

}  // namespace radever
