#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/Pointer.h"

namespace radever {

class Button;
class ScrollRect;
class ToggleButton;

/// Makes the horizontal scroll rect beside it settle on pages, one for each child of its content.
class PaginatedScrollView final : public Component, public DragHandler {
 public:
  int TargetIndex() const { return targetIndex; }
  /// Clamped to the pages.
  void SetTargetIndex(int index);

  void OnBeginDrag(const PointerEvent&) override { isDragging = true; }
  void OnEndDrag(const PointerEvent&) override;

  /// On every write of the target, changed or not.
  Signal<int> OnIndexChanged;

  /// One for each page, or none.
  std::vector<ToggleButton*> toggles;
  Button* btnLeft = nullptr;   ///< May be absent.
  Button* btnRight = nullptr;  ///< May be absent.

 private:
  void OnCreate() override;
  void OnStart() override { SetTargetIndex(0); }
  void OnUpdate() override;
  int LastPage() const;

  ScrollRect* scrollRect = nullptr;
  bool isDragging = false;
  int targetIndex = 0;
};

}  // namespace radever
