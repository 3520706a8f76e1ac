#pragma once

#include <limits>

#include "engine/scene/Node.h"

namespace radever {

/// Keeps its node on the screen's safe area. The parent must cover the screen.
class SafeArea final : public Component {
 public:
  struct Options {
    /// In canvas units; a wider area is narrowed about its middle.
    float maxWidth = std::numeric_limits<float>::infinity();
  };

  SafeArea() = default;
  explicit SafeArea(Options options) : maxWidth(options.maxWidth) {}

 private:
  void OnCreate() override { Fit(); }
  void OnLateUpdate() override { Fit(); }
  void Fit();

  float maxWidth = Options{}.maxWidth;
};

}  // namespace radever
