#pragma once

#include "engine/render/DrawState.h"
#include "engine/scene/Component.h"

namespace radever {

/// Gives its node and everything below it a sorting layer and order, in place of the inherited ones.
class Sorting : public Component {
 public:
  struct Options {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    bool overrides = true;  ///< While off, the inherited sorting passes through.
  };

  Sorting() = default;
  explicit Sorting(Options options) : options{options} {}

  void SetSortingLayer(SortingLayer layer);
  int SortingOrder() const { return options.order; }
  void SetSortingOrder(int order);
  void SetOverrideSorting(bool on);

  void Influence(DrawState& state) const final;

 private:
  Options options;
};

}  // namespace radever
