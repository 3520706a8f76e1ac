#pragma once

#include "engine/render/Drawable.h"
#include "engine/toolkit/Pointer.h"

namespace radever {

/// Base of what a canvas shows in a node's rectangle. Colour and material are the drawable's.
class Graphic : public Drawable, public RaycastTarget {
 public:
  /// Whether it stops the pointer, however transparent it is.
  bool IsRaycastTarget() const final { return raycastTarget; }
  void SetRaycastTarget(bool on) { raycastTarget = on; }
  Rect HitRect() const final;

 protected:
  Graphic(Color color, bool raycastTarget);

  /// Fills an empty mesh, which the node's mesh effects then rewrite.
  virtual void Populate(Mesh& mesh) = 0;

 private:
  void BuildMesh(Mesh& mesh) final;

  bool raycastTarget;
};

/// Rewrites the mesh of the graphic on its node each time that is built.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

 protected:
  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }
  void SetGraphicDirty() const;
};

}  // namespace radever
