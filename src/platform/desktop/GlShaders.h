#pragma once

#include <array>
#include <string_view>

/// The sources of the shaders that `Gpu::Batch` names. Each is compiled with `PASS` and `SLOTS` defined, and every
/// property is a vec4.
namespace radever::platform::shaders {

inline constexpr std::string_view Vertex = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in float inSlot;
uniform vec4 projection;
out vec2 uv;
out vec4 color;
flat out float slot;

void main() {
  uv = inUv;
  color = inColor;
  slot = inSlot;
  gl_Position = vec4(inPosition * projection.xy + projection.zw, 0.0, 1.0);
})";

inline constexpr std::string_view FragmentPrelude = R"(
precision highp float;
in vec2 uv;
in vec4 color;
flat in float slot;
#if SLOTS > 0
uniform sampler2D textures[SLOTS];
#endif
out vec4 result;

const float Sharpen = MIPMAP_BIAS;
)";

// A software driver runs every branch for every pixel, so a batch gets only as many as it has textures. Sampling is
// most of what it spends on a pixel, and a batch of plain colours needs none.
inline constexpr std::string_view Default = R"(
vec4 Sample() {
#if SLOTS == 0
  return vec4(1.0);
#else
#if SLOTS > 3
  if (slot > 2.5) return texture(textures[3], uv, Sharpen);
#endif
#if SLOTS > 2
  if (slot > 1.5) return texture(textures[2], uv, Sharpen);
#endif
#if SLOTS > 1
  if (slot > 0.5) return texture(textures[1], uv, Sharpen);
#endif
  return texture(textures[0], uv, Sharpen);
#endif
}

void main() { result = Sample() * color; })";

inline constexpr std::string_view Sweep = R"(
uniform vec4 _SpriteRect;
uniform vec4 _SweepOffset;

void main() {
  vec2 fromCentre = (uv - _SpriteRect.xy) / _SpriteRect.zw - 0.5;
  float away = abs(fromCentre.x + 0.35 * fromCentre.y - 0.9 * _SweepOffset.x);
  vec4 base = texture(textures[0], uv, Sharpen) * color;
  result = mix(base, vec4(base.a), 0.6 * (1.0 - smoothstep(0.02, 0.2, away)));
})";

// The gradients are those of the unwrapped position, or the seam would sample the smallest mipmap.
inline constexpr std::string_view Scroll = R"(
uniform vec4 _SpriteRect;
uniform vec4 _MainTex;

void main() {
  vec2 wrapped = fract((uv - _SpriteRect.xy) / _SpriteRect.zw + vec2(_MainTex.x, -_MainTex.y));
  vec2 margin = 0.5 / vec2(textureSize(textures[0], 0));
  vec2 inside = clamp(wrapped * _SpriteRect.zw, margin, _SpriteRect.zw - margin);
  result = textureGrad(textures[0], _SpriteRect.xy + inside, dFdx(uv), dFdy(uv)) * color;
})";

inline constexpr std::string_view Blur = R"(
uniform vec4 _BlurSize;

void main() {
  vec2 axis = PASS == 0 ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
  vec2 stride = axis * _BlurSize.x / (2.0 * vec2(textureSize(textures[0], 0)));
  result = 0.375 * texture(textures[0], uv) +
           0.25 * (texture(textures[0], uv - stride) + texture(textures[0], uv + stride)) +
           0.0625 * (texture(textures[0], uv - 2.0 * stride) + texture(textures[0], uv + 2.0 * stride));
})";

struct Shader {
  std::string_view name;
  std::string_view fragment;
  int passes = 1;
};

inline constexpr std::array All{Shader{"Default", Default}, Shader{"Sweep", Sweep}, Shader{"Scroll", Scroll},
                                Shader{"Hidden/Blur", Blur, 2}};

}  // namespace radever::platform::shaders
