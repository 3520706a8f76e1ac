#pragma once

#include <string>

#include "engine/scene/Draft.h"
#include "ui/panels/PopUIPanel.h"

namespace radever {

class Image;
class InputField;

/// Lets the player choose an avatar and a name. The name counts when its edit ends.
class UIProfile final : public PopUIPanel {
 public:
  Image* imagAvatar = nullptr;
  /// Its root carries a `ProfileIconItem`.
  Template iconTemplate;
  Node* content = nullptr;
  InputField* inputName = nullptr;

 private:
  void OnCreate() override;
  void OnNameChanged(const std::string& name);
  void OnAvatarChanged(int id);
};

}  // namespace radever
