#pragma once

#include "engine/render/Sprite.h"
#include "engine/toolkit/Image.h"
#include "ui/widgets/BindablePropertyButton.h"

namespace radever {

/// A tab that needs no subclass: the image on its node shows one of two sprites.
class TogglePanelBtn final : public BindablePropertyButton<int> {
 public:
  Sprite spriteOn, spriteOff;

 private:
  void InitUI(bool selected) override { UpdateUI(selected); }
  void UpdateUI(bool selected) override { GetNode().Require<Image>().SetSprite(selected ? spriteOn : spriteOff); }
};

}  // namespace radever
