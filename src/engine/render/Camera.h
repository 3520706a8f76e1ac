#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace radever {

/// A view of the world. Every camera is orthographic, of size 5, and looks at the origin from z = -10, so all of them
/// convert points alike and the screen is drawn in one pass that shows every object layer.
/// Screen points are pixels from the bottom left.
class Camera final : public Component {
 public:
  enum class Clear { DepthOnly, SolidColor };

  struct Options {
    Clear clear = Clear::DepthOnly;
    Color background = Color::Black();  ///< The screen takes that of the running, clearing camera of least depth.
    int depth = 0;
    uint32_t cullingMask = ~0u;  ///< This and the clip distances choose what `Render` shows.
    float nearClip = 0;
    float farClip = 1000;
  };

  /// Half the height of the view, in world units.
  static constexpr float Size = 5;
  static constexpr float Distance = 10;

  Camera() = default;
  explicit Camera(Options options) : options{options} {}

  static Vec3 ScreenToWorld(Vec2 screen, float depth = Distance);
  static Vec2 WorldToScreen(Vec2 world);
  /// What the screen shows of the world.
  static Rect WorldView();
  /// Screen pixels in one world unit.
  static float PixelsPerUnit();

  const Options& Settings() const { return options; }
  bool Sees(const Node& node) const;

  const RenderTarget& Target() const { return target; }
  void SetTarget(RenderTarget value) { target = std::move(value); }
  /// Draws what it sees now into its target, if it has one.
  void Render() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Options options;
  RenderTarget target;
};

}  // namespace radever
