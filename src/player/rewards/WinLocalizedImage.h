#pragma once

#include "framework/GameComponent.h"

namespace radever {

/// Shows one of the result screens' two praise words on its node's `Image`, picked anew whenever it is enabled.
class WinLocalizedImage : public GameComponent {
 private:
  void OnEnable() override;
};

}  // namespace radever
