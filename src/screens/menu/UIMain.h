#pragma once

#include "ui/panels/PopUIPanel.h"

namespace radever {

/// The main menu. Its buttons look after themselves; each showing brings up the news that is waiting for the player.
class UIMain final : public AbstractUIPanel {
 public:
  void OnESCClick() override;

 private:
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override { co_return; }
};

/// Asks whether to leave the game, which then goes to the background, or quits where it cannot.
class UIQuitConfirm final : public PopUIPanel {
 public:
  Button* btnYes = nullptr;

 private:
  void OnCreate() override;
  Task<> OnYesClick();
};

}  // namespace radever
