#pragma once

namespace radever {

/// Indexes a `Vec2`.
enum Axis : int { AxisX, AxisY };

inline constexpr Axis BothAxes[]{AxisX, AxisY};

}  // namespace radever
