#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/BoardEvents.h"
#include "board/view/Tile.h"
#include "board/view/ViewPool.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/OrderedMap.h"

namespace radever {

class BoardCross;
class IAudioService;
class IBoardDataService;
class IParticleSystemService;
class IUIService;
class IVibrateService;

/// Shows the board and turns touches into move requests. It reads the model and never changes it: the commands do, and
/// their events come back here to be animated. It is in the scene for the whole run.
class Board final : public GameComponent {
 public:
  static constexpr const char* PairAnimId = "pair_anim";
  static constexpr const char* BuildAnimId = "board_build_anim";

  /// The one in the scene, or null.
  static Board* Find();

  /// The length of a cell in the world.
  float TileInterval() const { return root->WorldScale().x * CellSize; }
  /// In the world.
  Vec2 CellCenter(Vec2i cell) const;
  /// Null for a tile that is not on the board.
  Tile* ViewOf(int uniqueId) const;

  Template tileTemplate, lineTemplate;
  Node* bin = nullptr;
  Node* root = nullptr;        ///< Parent of the tiles, `CellSize` units a cell.
  Node* rootParent = nullptr;  ///< The room that the board may take.
  Node* table = nullptr;       ///< The felt and its frame, kept exactly under the root.
  BoardCross* cross = nullptr;

 private:
  /// The press in progress.
  struct InputWrapper {
    bool dragging = false;  ///< The tile has left its cell at some time since the press.
    Tile* selectedTile = nullptr;
    std::vector<Tile*> otherTiles;  ///< The run that it pushes, nearest first.
    Vec2i startPos{};
    Vec2i direction{};
    int maxDistance = 0;
    Vec2 originalMouseWorldPosition{};
    float cellsMoved = 0;

    int GetMoveCount() const { return RoundToInt(cellsMoved); }
  };

  void OnCreate() override;
  void OnLateUpdate() override;
  void FitRoot();

  // The finger, in Board.input.cpp.
  void OnPointerDown(const PointerDownEvent& event);
  void OnPointerDrag(const DragEvent& event);
  void OnPointerUp();
  /// The direction to change to, if any; `delta` is in cells.
  std::optional<Vec2i> CanChangeDirection(Vec2 delta) const;
  void TryUpdateDirection(Vec2 delta);
  void SlideRun(float cells);
  void UpdateOtherTiles() const;
  InputWrapper EndPress();
  void ClickRequestFailed(const InputWrapper& press);
  void MoveRequestFailed(const InputWrapper& press);
  bool IsTutorial() const;

  // The model's news.
  void OnBoardBuild(const BoardBuildEvent& event);
  Task<> BuildBoardAnim(std::vector<Tile*> tiles, float delay);
  void OnClearBoard();
  void OnUpdateTiles(const UpdateTilesEvent& event);
  void OnUndo(const UndoTilesEvent& event);
  void OnUpdateColor();
  void OnTilesPaired(const TilesPairedEvent& event);
  void SpinAway(Tile& first, Tile& second);
  void FlashLine(Vec2 from, Vec2 to);
  void OnTilesPreClamped(const TilesPreClampedEvent& event);
  void OnStartMultiPair(const StartMultiPairEvent& event);
  void OnHint(const HintEvent& event);
  void OnShuffle() { StartRoutine(ShuffleAsync()).Forget(); }
  Task<> ShuffleAsync();
  Tween MoveAll(const std::function<Vec2(int uniqueId)>& destination, Ease ease);

  Tile& AddView(Vec2i cell, TileData tile);
  void ReleaseView(Tile& view);
  void PlaceOnItsCell(Tile& view) const;

  ViewPool<Tile> tilePool;
  ViewPool<LineRenderer> linePool;
  OrderedMap<int, Tile*> tileMap;  ///< By unique id; a paired tile leaves it at once.
  InputWrapper input;
  Vec3 clampCenter{};  ///< Where the last pair met.

  ServiceRef<IBoardDataService> boardDataService{this};
  ServiceRef<IUIService> uiService{this};
  ServiceRef<IAudioService> audioService{this};
  ServiceRef<IParticleSystemService> particleService{this};
  ServiceRef<IVibrateService> vibrateService{this};
  ServiceRef<IGameService> gameService{this};
};

}  // namespace radever
