#pragma once

#include "engine/render/DrawGroup.h"

namespace radever {

/// Cuts off everything on and below its node at the node's rectangle, for the eye and for the pointer.
class RectMask : public DrawGroup {
 public:
  RectMask() : DrawGroup({.clips = true}) {}
};

}  // namespace radever
