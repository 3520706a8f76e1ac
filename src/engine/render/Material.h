#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace radever {

/// A shader and the values of its properties. It is a plain value: each drawable has its own, and changing it never
/// affects another. Drawables with the default shader share draw calls; any other costs one.
class Material {
 public:
  static constexpr std::string_view Default = "Default";
  /// A shine crosses the sprite as the x of "_SweepOffset" goes from -1 to 1.
  static constexpr std::string_view Sweep = "Sweep";
  /// The sprite repeats, moved by the texture offset of "_MainTex".
  static constexpr std::string_view Scroll = "Scroll";
  /// Pass 0 blurs horizontally and pass 1 vertically, by "_BlurSize" pixels.
  static constexpr std::string_view Blur = "Hidden/Blur";

  struct Property {
    std::string name;
    std::array<float, 4> value{};
  };

  Material() = default;
  explicit Material(std::string_view shader) : shader{shader} {}
  /// The default shader, adding light to what lies behind.
  static Material Additive();

  const std::string& Shader() const { return shader; }
  bool IsAdditive() const { return additive; }
  std::span<const Property> Properties() const { return properties; }

  /// Zero when it was never set.
  Vec4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value);
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  /// In widths and heights of the sprite.
  void SetTextureOffset(std::string_view name, Vec2 offset) { SetVector(name, {offset, 0, 0}); }

 private:
  std::string shader{Default};
  bool additive = false;
  std::vector<Property> properties;
};

}  // namespace radever
