/*
 * Supplies the small value types for colours, rectangles, insets and plane transforms, with the
 * scalar helpers that they and their users need. The types hold plain floats and their operations
 * return new values, so nothing is shared or changed in place. Rectangles and transforms assume
 * that y points up.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>

namespace radever {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * Pi / 180; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  // With t at 1.2, going from 10 to 20 gives 22.
  return static_cast<T>(from + (to - from) * t);
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

// The tolerance is a millionth of the larger magnitude, about 0.001 near 1000. The tiny floor lets
// two zeros pass the strict comparison. Near zero the test is severe: 0 and 1e-7 differ.
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

/// Straight (not premultiplied) colour; white unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Shifts bind tighter than the mask, so each byte is moved down first. 0xFF8000 gives 1, 128 /
    // 255 or about 0.5, and 0; bits above the lowest 24 are ignored.
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

/// An upright rectangle; `min` is its lower left corner.
struct Rect {
  Vec2 min{};
  Vec2 size{};

  // The corners may come in any order; the size is never negative.
  static Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::abs(b - a)}; }

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Contains(Vec2 point) const {
    // All four edges count as inside, so a point on the border between two touching rectangles is
    // in both.
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
  Rect Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    // Without an overlap the difference is negative and is raised to 0. For spans 0 to 10 and 20
    // to 30, low is 20 and 10 - 20 becomes 0, which leaves an empty rectangle at 20.
    return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2{})};
  }
  bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle, inwards.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
  bool operator==(const Insets&) const = default;
};

/// Scale, rotation and translation in the plane.
struct Affine {
  // The images of the two unit axes, followed by the image of the zero point.
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    // No rotation skips the trigonometry and keeps the off-axis terms at exactly 0.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
  /// The upright box around a transformed rectangle.
  Rect BoxAround(const Rect& rect) const {
    // Each side contributes its absolute reach along both axes, so no corners need comparing. A 4
    // by 2 rectangle turned by 90 degrees gets a box of about 2 by 4 around the same centre.
    const Vec2 extent = glm::abs(x * rect.size.x) + glm::abs(y * rect.size.y);
    return {Point(rect.Center()) - extent * 0.5f, extent};
  }
  float Determinant() const { return x.x * y.y - y.x * x.y; }
  // The right-hand transform applies first: (a * b).Point(p) is a.Point(b.Point(p)), up to
  // rounding.
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), Point(inner.origin)}; }

  /// A transform squashed flat has no inverse; it then maps everything to zero.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2{}, Vec2{}, Vec2{}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // The axes must be inverted first, as this sends the old origin back to zero. With scale 2 and
    // origin (6, 0) the inverse has scale 0.5 and origin (-3, 0): x = 1 maps to 8, and back to 4 -
    // 3 = 1.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace radever
