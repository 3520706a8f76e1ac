#pragma once

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

class Sprite;
struct CustomIconChangedEvent;

/// Shows the chosen background, or the player's photo, on its node's `Image`.
class BackgroundCtrl : public GameComponent {
 private:
  void OnCreate() override;
  void OnBgChange(int id);
  void OnPhotoChanged(const CustomIconChangedEvent& event);
  void Show(Sprite picture);
};

/// Keeps the chosen background's decoration, if it has one, below its node.
class BackgroundAddonCtrl : public GameComponent {
 private:
  void OnCreate() override;
  void OnBgChange(int id);

  Ref<Node> bgAddon;
};

/// The chosen background with its decoration, covering its parent without being stretched.
Draft BackgroundLayout();
/// The lake's drifting petals: the template "bg_addon_0".
Draft LakePetalsLayout();

}  // namespace radever
