#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace radever {

/// A line with soft edges and round ends through points of the world, in the drawable's colour.
class LineRenderer final : public WorldDrawable {
 public:
  struct Options {
    Color color;
    float width = 0.05f;
    float softness = 0.3f;  ///< The share of the width over which it fades out; 1 is a glow.
  };

  LineRenderer() : LineRenderer{Options{}} {}
  explicit LineRenderer(Options options);

  const std::vector<Vec2>& Points() const { return points; }
  /// Fewer than two draw nothing.
  void SetPoints(std::vector<Vec2> value);
  /// In world units.
  float Width() const { return width; }
  void SetWidth(float value);

  Affine MeshToWorld() const override { return {}; }

 private:
  void BuildMesh(Mesh& mesh) override;
  void AddSegment(Mesh& mesh, Vec2 from, Vec2 to) const;

  std::vector<Vec2> points;
  float width;
  float softness;
};

}  // namespace radever
