#pragma once

#include <vector>

#include "framework/GameComponent.h"

namespace radever {

class ImgTile;

/// The part of a panel that holds pictures of tiles over the real ones. It keeps to the board's place and scale, so
/// the pictures stay on their cells when the window is resized.
class BoardOverlay final : public GameComponent {
 public:
  /// Makes a child show a face at a point of the screen, at the world scale of a board tile, with its highlight off.
  void Place(ImgTile& tile, int typeId, Vec2 screenPoint, float lossScale);
  /// A point of the screen in the space of its children.
  Vec2 ToLocal(Vec2 screenPoint);
  /// Brings the pictures to the front: the highest first, and at one height the leftmost.
  static void Stack(std::vector<ImgTile*> tiles);

 private:
  void OnCreate() override;
  void OnLateUpdate() override { Follow(); }
  void Follow();

  Ref<Node> boardRoot;
};

}  // namespace radever
