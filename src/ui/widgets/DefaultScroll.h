#pragma once

#include <vector>

#include "engine/scene/Draft.h"
#include "engine/toolkit/ScrollRect.h"
#include "framework/GameComponent.h"

namespace radever {

/// Base of the short lists whose items all exist at once, beside a scroll rect.
template <class T>
class DefaultScroll : public GameComponent {
 public:
  /// Appends that many new items.
  void InitItems(int totalCount) {
    for (int made = 0; made < totalCount; ++made) items.push_back(&Instantiate<T>(itemTemplate, content));
  }

  /// Brings a row of a vertical list to the top.
  void SetContentPos(int row, float spacing) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, row * (itemHeight + spacing)});
  }

  void Clear() {
    for (T* item : items) item->GetNode().Destroy();
    items.clear();
  }

  /// Its root carries a T.
  Template itemTemplate;

 protected:
  /// An override calls this first.
  void OnCreate() override {
    scrollRect = &GetNode().template Require<ScrollRect>();
    content = scrollRect->content;
    itemHeight = itemTemplate()->SizeDelta().y;
  }

  std::vector<T*> items;
  ScrollRect* scrollRect = nullptr;
  Node* content = nullptr;
  float itemHeight = 0;
};

}  // namespace radever
