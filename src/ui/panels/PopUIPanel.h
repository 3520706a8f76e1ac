#pragma once

#include <vector>

#include "ui/panels/AbstractUIPanel.h"

namespace radever {

class Button;

/// A dialog that pops up over a dimmer. The back key closes it as long as one of its back buttons is shown.
class PopUIPanel : public AbstractUIPanel {
 public:
  static constexpr float Duration = 0.3f;

  void OnESCClick() override;

  CanvasGroup* cgBlocker = nullptr;
  Node* panel = nullptr;
  Button* btnBack = nullptr;  ///< May be absent.
  std::vector<Button*> moreBtnBacks;

 protected:
  /// An override calls this first.
  void OnCreate() override;
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override;
  virtual void OnBackClick();
};

}  // namespace radever
