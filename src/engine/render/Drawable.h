#pragma once

#include <optional>

#include "engine/render/DrawState.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace radever {

class GpuTextures;

/// Base of everything visible. It keeps a mesh that is built only when it is about to be drawn, and again after
/// `SetMeshDirty`. Moving, tinting and fading cost no rebuild.
class Drawable : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value);
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

  /// Its own; change it in place.
  Material& GetMaterial() { return material; }
  void SetMaterial(Material value);

  void SetMeshDirty();
  /// The picture that it draws, if it has one of its own.
  virtual Texture* GetTexture() const { return nullptr; }

  // For the renderer.

  Drawable* AsDrawable() final { return this; }
  virtual SortKey SortKeyWithin(SortKey inherited) const { return inherited; }
  /// From the mesh's space, which is normally the node's, to the world.
  virtual Affine MeshToWorld() const;
  /// `pixelsPerUnit` is the detail worth having; it moves in big steps, so an animated scale seldom changes it.
  const Mesh& CurrentMesh(float pixelsPerUnit);
  Rect MeshBounds() const { return bounds; }

 protected:
  /// Fills an empty mesh, in the node's own space.
  virtual void BuildMesh(Mesh& mesh) = 0;
  /// Runs each time it is about to be drawn; the last chance to call `SetMeshDirty`.
  virtual void BeforeDraw() {}
  /// For `BuildMesh`; a mesh that asks is rebuilt when the answer changes.
  float PixelsPerUnit();

  void OnRectChanged() override { SetMeshDirty(); }

 private:
  Color color;
  Material material;
  Mesh mesh;
  Rect bounds;
  float density = 1;
  bool dependsOnDensity = false;
  bool dirty = true;
};

/// A sprite, line or particle renderer. Unlike a part of a canvas it is ordered by its own depth, and may have a
/// sorting layer and order of its own; what it does not have, it inherits.
class WorldDrawable : public Drawable {
 public:
  void SetSortingLayer(SortingLayer value);
  void SetSortingOrder(int value);

  SortKey SortKeyWithin(SortKey inherited) const final;

 private:
  std::optional<SortingLayer> layer;
  std::optional<int> order;
};

/// Sorts every sprite, line and particle renderer on and below a node.
void SetSortingBelow(const Node& node, SortingLayer layer, int order);

/// Starts reading the pictures that drawing a node and its active children needs, the node being active or not. True
/// once every one of them is ready, so that it can show without a frame waiting for a picture.
bool PrefetchTexturesBelow(const Node& node, GpuTextures& textures);

}  // namespace radever
