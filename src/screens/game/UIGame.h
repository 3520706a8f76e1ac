#pragma once

#include "ui/panels/AbstractUIPanel.h"

namespace radever {

class Button;

/// The screen around the board in every mode. Start the game from its show's `onInit`, so that its pieces hear of it.
class UIGame final : public AbstractUIPanel {
 public:
  void OnESCClick() override;

  Button* btnBack = nullptr;
  Node* goOthers = nullptr;  ///< Everything that the tutorial does without.

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override { return {}; }
  Task<> OnAnimationOut() override { return {}; }
  void OnBackClick();
};

}  // namespace radever
