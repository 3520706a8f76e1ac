#pragma once

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

/// The main menu's way to the quests, beside its node's `Button` and `LevelLockComponent`.
class BtnQuests final : public GameComponent {
 public:
  /// A jade pendant that swings.
  Node* yuPei = nullptr;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClick();
};

Draft BtnQuestsLayout();

}  // namespace radever
