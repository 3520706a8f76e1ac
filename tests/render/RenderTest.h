#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace radever {

inline constexpr Color Red{1, 0, 0};
inline constexpr Color Blue{0, 0, 1};

/// A sprite of one unit and one colour, on a texture of its own.
inline Sprite Plain(Color color = Color::White()) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(channel * 255); };
  return Sprite::Create(Texture::FromPicture({1, 1, {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}}));
}

/// A picture of the screen's size, by default the screen as it is drawn now.
struct Snapshot {
  platform::Picture picture = Renderer::Current().CaptureScreen();

  Color At(Vec2 world) const {
    const Vec2i screen = Camera::WorldToScreen(world);
    const uint8_t* pixel = &picture.rgba.at(4 * ((picture.height - 1 - screen.y) * picture.width + screen.x));
    return Color{1.f * pixel[0], 1.f * pixel[1], 1.f * pixel[2], 1.f * pixel[3]} * (1 / 255.f);
  }
};

inline auto Is(Color color) {
  const auto near = [](float channel) { return testing::FloatNear(channel, 0.02f); };
  return testing::FieldsAre(near(color.r), near(color.g), near(color.b), near(color.a));
}

inline void PrintTo(Color color, std::ostream* out) {
  *out << color.r << ' ' << color.g << ' ' << color.b << ' ' << color.a;
}

/// An empty scene on a small screen.
class RenderTest : public EngineTest {
 protected:
  static constexpr Vec2i Screen{270, 480};

  RenderTest() { device.Window().Resize(Screen); }
};

}  // namespace radever
