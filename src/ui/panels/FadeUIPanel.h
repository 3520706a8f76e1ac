#pragma once

#include "ui/panels/AbstractUIPanel.h"

namespace radever {

/// A panel that fades in and out as a whole.
class FadeUIPanel : public AbstractUIPanel {
 public:
  static constexpr float FadeTime = 0.2f;

 protected:
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override;
};

}  // namespace radever
