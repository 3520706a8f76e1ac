#pragma once

#include "engine/toolkit/Graphic.h"

namespace radever {

/// Recolours the graphic beside it, outline and all, from one colour at its lowest point to another at its highest.
class TextGradient final : public MeshEffect {
 public:
  void ModifyMesh(Mesh& mesh) override;

  Color topColor = Color::White();
  Color bottomColor = Color::Black();
};

}  // namespace radever
