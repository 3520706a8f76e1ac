#pragma once

#include "ui/panels/PopUIPanel.h"

namespace radever {

/// Offers the tile sets and backgrounds. Opening it once puts out the red dots that lead here, for good.
class UITheme final : public PopUIPanel {
  Task<> OnAnimationIn() override;
};

}  // namespace radever
