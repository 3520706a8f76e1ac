/*
 * Blends vertex colours by height within the mesh's bounds; a mesh without height is left alone,
 * as it would divide by zero.
 */
#include "ui/widgets/TextGradient.h"

namespace radever {

void TextGradient::ModifyMesh(Mesh& mesh) {
  if (mesh.vertices.empty()) return;
  const Rect bounds = mesh.Bounds();
  if (bounds.size.y <= 0) return;
  for (Vertex& vertex : mesh.vertices) {
    vertex.color = Lerp(bottomColor, topColor, Clamp01((vertex.position.y - bounds.min.y) / bounds.size.y));
    vertex.tinted = false;
  }
}

}  // namespace radever
