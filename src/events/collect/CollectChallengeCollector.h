#pragma once

#include "engine/scene/Draft.h"
#include "engine/tween/Tween.h"
#include "framework/GameComponent.h"

namespace radever {

class CanvasGroup;
class ICollectChallengeService;
class Text;
struct GameStartEvent;
struct TilesClampedEvent;
struct UndoTilesEvent;

/// The counter that slides onto the game screen to catch a pair of items. It also takes the count back on a new game
/// and on an undo.
class CollectChallengeCollector final : public GameComponent {
 public:
  /// The flight of an item to the counter, which the end of a level waits for.
  static constexpr const char* ShowId = "ccc_show";

  /// Sends a comet from that point of the world to the counter, cutting short one that is under way.
  void Show(Vec3 start);
  void Hide(float delay);
  void SetCargoCount(int count, float delay);

  /// Where the item rests while the counter is out.
  Node* iconRoot = nullptr;
  Node* img = nullptr;
  Text* txt = nullptr;
  CanvasGroup* rt = nullptr;

 private:
  void OnCreate() override;
  void OnDestroy() override { showing.Kill(); }
  void OnGameStart(const GameStartEvent& start);
  void OnTilesClamped(const TilesClampedEvent& pair);
  void OnUndo(const UndoTilesEvent& undo);

  /// From 0, out of sight, to 1.
  void SetPresence(float presence);
  Tween SlideTo(float presence);

  ICollectChallengeService& challenge = GetService<ICollectChallengeService>();
  Tween showing, hiding, counting;
};

/// 220 by 200, for the left edge of the screen.
Draft CollectChallengeCollectorLayout();

}  // namespace radever
