#pragma once

#include "engine/scene/Draft.h"
#include "ui/widgets/BindablePropertyButton.h"

namespace radever {

class Image;
class Text;

/// One avatar to choose from.
class ProfileIconItem final : public BindablePropertyButton<int> {
 public:
  Image* imgIcon = nullptr;
  Node* goSelected = nullptr;

 private:
  void InitUI(bool selected) override;
  void UpdateUI(bool selected) override { goSelected->SetActive(selected); }
};

/// Shows the player's avatar and name on a button that opens the profile.
class SettingsProfilePanel final : public GameComponent {
 public:
  Image* avatar = nullptr;
  Text* txtName = nullptr;

 private:
  void OnCreate() override;
};

Draft ProfileIconLayout();
/// A row as wide as a dialog's content.
Draft SettingsProfileLayout();

}  // namespace radever
