#pragma once

#include "engine/scene/Component.h"

namespace radever {

/// Fades its node and everything below it, and can cut them off at the node's rectangle. Groups multiply.
class DrawGroup : public Component {
 public:
  struct Options {
    float alpha = 1;
    bool clips = false;  ///< A turned rectangle clips at the upright box around it.
  };

  DrawGroup() = default;
  explicit DrawGroup(Options options) : options{options} {}

  float Alpha() const { return options.alpha; }
  void SetAlpha(float alpha);

  void Influence(DrawState& state) const final;

 private:
  Options options;
};

}  // namespace radever
