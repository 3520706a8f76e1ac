#pragma once

#include "engine/scene/Draft.h"
#include "engine/tween/Tween.h"
#include "framework/GameComponent.h"

namespace radever {

class CanvasGroup;
class Text;

/// The items of a won level, which hop into the player's score under a label with their number.
class FlyItemsAnim final : public GameComponent {
 public:
  static constexpr int MaxIcons = 4;
  /// Of an icon that has landed.
  static constexpr float TargetScale = 0.35f;

  /// Hides everything in its starting place.
  void Init(int order);
  /// The icons land on that point of the world. The label tells the whole count, however few of them there are.
  Tween Play(Vec3 position, int count);

  std::vector<CanvasGroup*> cgItems;
  CanvasGroup* cgText = nullptr;
  Text* txtCount = nullptr;

 private:
  Sequence FlyItem(CanvasGroup& icon);
  Sequence TextSequence();

  int sortingOrder = 0;
};

/// Sparkles along the edge of a node as it stands now, so many a second.
void QueueEdgeSparkles(const GameComponent& sender, const Node& node, float rate, int sortingOrder);

Draft FlyItemsLayout();

}  // namespace radever
