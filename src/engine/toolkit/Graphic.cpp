/*
 * Builds a graphic's mesh in two steps: the subclass fills it, then the running effects on the
 * node rewrite it in component order, each working on the result of the one before.
 */
#include "engine/toolkit/Graphic.h"

#include "engine/scene/Node.h"

namespace radever {

Graphic::Graphic(Color color, bool raycastTarget) : raycastTarget(raycastTarget) { SetColor(color); }

Rect Graphic::HitRect() const { return GetNode().LocalRect(); }

void Graphic::BuildMesh(Mesh& mesh) {
  Populate(mesh);
  for (const auto& component : GetNode().Components()) {
    if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->IsRunning())
      effect->ModifyMesh(mesh);
  }
}

void MeshEffect::SetGraphicDirty() const {
  // Without a graphic on the node there is nothing to rebuild.
  if (auto* graphic = GetNode().Get<Graphic>()) graphic->SetMeshDirty();
}

}  // namespace radever
