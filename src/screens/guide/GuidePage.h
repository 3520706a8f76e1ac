#pragma once

#include <string>
#include <vector>

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"
#include "framework/guide/IGuideManager.h"

namespace radever {

class Button;
class CanvasGroup;

/// What a guide can put on the screen: two blocks of text, its progress, a skip button, a finger, arrows and a blocker.
/// Points are in the world.
class GuidePage final : public GameComponent, public IGuidePage {
 public:
  void Clear() override;
  void RunRoutine(Task<> routine) override { StartRoutine(std::move(routine)).Forget(); }
  void StopRoutines() override { StopAllRoutines(); }

  void ShowSkipButton();
  void UpdateProgress(const std::string& text);
  /// Drops a block in from above; the rectangle's `min` is where its middle ends up.
  Task<> ShowText(Node* block, std::string text, Rect rect, Vec2 anchorMin, Vec2 anchorMax, float duration);
  Task<> HideText(Node* block, float duration);

  Task<> ShowBlocker();
  Task<> HideBlocker();
  Task<> ShowFinger(Vec2 point);
  Task<> MoveFinger(Vec2 point);
  Task<> HideFinger();
  Task<> ShowArrowCo(std::vector<Vec2> points);
  Task<> HideAllArrow();
  /// Until a press begins in a frame in which the condition holds.
  static Wait WaitForAnyClick(std::function<bool()> condition);
  /// It stays until `ClearCache`, like the arrows.
  Node& CopyItem(const Template& item, Vec2 point);
  void ClearCache();

  Node* goFinger = nullptr;
  Node* goTextBlock = nullptr;   ///< The description.
  Node* goTextBlock2 = nullptr;  ///< The title.
  Template arrowTemplate;
  Node* goProgress = nullptr;
  Button* btnSkip = nullptr;
  CanvasGroup* cgBlocker = nullptr;
  Node* customRoot = nullptr;

 private:
  void OnCreate() override;
  void OnSkipClick();
  Vec3 OnPage(Vec2 point) const { return {point, GetNode().Position().z}; }

  std::vector<Ref<Node>> arrowCache;
};

}  // namespace radever
