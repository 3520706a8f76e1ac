/*
 * Turns a list of points into soft-edged capsules, one for each pair of neighbouring points that
 * differ. Each capsule has full round ends, so segments overlap at a bend and fill it without a
 * separate joint. Vertices are white; the drawable's colour tints them later.
 */
#include "engine/render/LineRenderer.h"

#include <utility>

namespace radever {
namespace {

constexpr int StepsPerCap = 8;
constexpr int OutlinePoints = 2 * (StepsPerCap + 1);

}  // namespace

LineRenderer::LineRenderer(Options options) : width{options.width}, softness{options.softness} {
  SetColor(options.color);
}

void LineRenderer::SetPoints(std::vector<Vec2> value) {
  points = std::move(value);
  SetMeshDirty();
}

void LineRenderer::SetWidth(float value) {
  if (std::exchange(width, value) != value) SetMeshDirty();
}

void LineRenderer::BuildMesh(Mesh& mesh) {
  if (width <= 0) return;
  for (size_t end = 1; end < points.size(); ++end) {
    // A repeated point has no direction: `atan2(0, 0)` gives 0, and a round dot would be drawn
    // there.
    if (points[end - 1] != points[end]) AddSegment(mesh, points[end - 1], points[end]);
  }
}

// A capsule: a solid fan, and round it a band that fades to nothing.
void LineRenderer::AddSegment(Mesh& mesh, Vec2 from, Vec2 to) const {
  const float heading = std::atan2(to.y - from.y, to.x - from.x);
  const auto outline = [&](int number, float reach, float alpha) {
    // Numbers 0 to 8 go round `to`, from heading - 90° to heading + 90°, and 9 to 17 round `from`,
    // from + 90° to + 270°. Number 18 wraps to 0 and closes the outline.
    const int cap = number % OutlinePoints / (StepsPerCap + 1);
    const float angle = heading + Pi * (cap - 0.5f + static_cast<float>(number % (StepsPerCap + 1)) / StepsPerCap);
    return Vertex{.position = (cap == 0 ? to : from) + Vec2{std::cos(angle), std::sin(angle)} * (reach * width / 2),
                  .color = Color::White().WithAlpha(alpha)};
  };
  const Vertex middle{.position = (from + to) / 2.f};
  for (int number = 0; number < OutlinePoints; ++number) {
    const Vertex solid = outline(number, 1 - softness, 1);
    const Vertex nextSolid = outline(number + 1, 1 - softness, 1);
    mesh.AddTriangle(middle, solid, nextSolid);
    // The band is centred on the nominal edge: with width 0.05 and softness 0.3 it runs from
    // 0.0175 to 0.0325 off the axis.
    mesh.AddQuad(solid, outline(number, 1 + softness, 0), outline(number + 1, 1 + softness, 0), nextSolid);
  }
}

}  // namespace radever
