#pragma once

#include "ui/panels/PopUIPanel.h"

namespace radever {

/// No move is left. Only a shuffle or a restart closes it.
class UILose final : public PopUIPanel {
 public:
  void OnESCClick() override {}

  Button* btnRestart = nullptr;

 private:
  void OnCreate() override;
  void OnBackClick() override {}
  void OnRestartClick();
};

}  // namespace radever
