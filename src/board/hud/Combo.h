#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Draft.h"

namespace radever {

class CanvasGroup;
class ParticleSystem;

/// The least number of pairs in a row that is celebrated.
inline constexpr int MinShownCombo = 3;

/// The combo's number, stamped down in digit pictures and gone a moment later.
class ComboNum final : public Component {
 public:
  static constexpr float DigitSpacing = 70.5f;

  /// Hides it for a combo that is too short.
  void Show(int combo);
  void Hide();

  CanvasGroup* cg = nullptr;
  Node* goCombo = nullptr;
  Node* root = nullptr;  ///< Holds one image for each digit.
  std::array<Sprite, 10> numSprites;

 private:
  void OnCreate() override;
  void SetDigits(int combo);
};

/// The flourish over the whole screen at a round combo.
class ComboScreenEffect final : public Component {
 public:
  void Play();
  void Clear();

  std::vector<ParticleSystem*> particleSystems;
};

/// A point that runs clockwise round a rectangle about the origin, setting out from its top left corner.
class RectangleMovement {
 public:
  struct Pose {
    double x, y;
    double angle;  ///< Of the line from the origin, in degrees from straight up.
  };

  RectangleMovement(double width, double height, double velocity)
      : width(width), height(height), perimeter(2 * (width + height)), velocity(velocity) {}

  Pose GetPositionAndAngle(double t) const;

 private:
  double width, height, perimeter, velocity;
};

/// Two lights that chase each other round the score plate.
class ComboHalo final : public Component {
 public:
  static constexpr Vec2 Track{644, 151};

  Node* lightBall = nullptr;
  Node* lightBall2 = nullptr;

 private:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;

  RectangleMovement movement{Track.x, Track.y, 500};
};

}  // namespace radever
