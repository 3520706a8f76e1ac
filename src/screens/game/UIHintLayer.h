#pragma once

#include <functional>
#include <vector>

#include "board/model/Move.h"
#include "engine/scene/Draft.h"
#include "engine/task/CancellationToken.h"
#include "engine/tween/Tween.h"
#include "ui/panels/AbstractUIPanel.h"

namespace radever {

class BoardOverlay;
class Image;
class ImgTile;
class Text;
class Tile;

/// Acts out a move over the board with pictures of its tiles and a finger; it is shown off the stack. In play it goes
/// at the next press, which it lets through. In the tutorial it lets only the right tiles be pressed, until they pair.
class UIHintLayer final : public AbstractUIPanel {
 public:
  /// A tile of the hint, at points of the screen. For one that does not slide the two are the same.
  struct HintedTile {
    int typeId = 0;
    Vec2 from{}, to{};
  };

  struct Hint {
    HintType hintType = HintType::TapHorizontal;
    std::vector<HintedTile> moving;  ///< The tile to touch first, then the run that it pushes.
    std::vector<HintedTile> pairing;
    std::vector<Ref<Tile>> canRayCastTiles;  ///< What the tutorial lets the player press; none is anything.
    float lossScale = 1;                     ///< The world scale of a board tile.
    std::function<void()> wrongTileClick;
    bool firstRun = false;
  };

  void Init(Hint shown);
  void OnESCClick() override {}

  Node* finger = nullptr;
  Node* babyHint = nullptr;  ///< The hint in words.
  Text* txtHint = nullptr;
  Image* imgBlocker = nullptr;
  BoardOverlay* overlay = nullptr;
  Template tileTemplate;

 private:
  struct Slide {
    Vec2 from, to;
  };

  void OnCreate() override;
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override;

  void Clear();
  ImgTile& NewImageTile(const HintedTile& tile);
  bool IsDrag() const { return hint.hintType >= HintType::DragHorizontal; }
  void StartAnimation();
  void PoseTap(const ImgTile& tapped, float time);
  void PoseDrag(float time);

  Task<> CloseAtNextPress(CancellationToken token);
  Task<> CloseAfterPair(CancellationToken token);
  bool AcceptPress() const;

  Hint hint;
  std::vector<ImgTile*> tilesForMoving, tilesForPairing;
  std::vector<Slide> slides;  ///< Of the moving tiles, in the overlay.
  int tilesPairedCount = 0;
  Tween replay;
  CancellationSource cts;
};

}  // namespace radever
