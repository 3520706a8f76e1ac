#pragma once

#include "ui/panels/FadeUIPanel.h"

namespace radever {

class Image;

/// Fills a bar for a second, so that an app-open ad does not spring on the player. The ad service shows and hides it.
class UIBeforeOpenAd final : public FadeUIPanel {
 public:
  void OnESCClick() override {}

  Image* img = nullptr;

 private:
  Task<> OnAnimationIn() override;
};

}  // namespace radever
