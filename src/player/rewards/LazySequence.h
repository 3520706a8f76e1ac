#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace radever {

class CanvasGroup;

struct FadeData {
  CanvasGroup* cg = nullptr;
  float delay = 0;
  float duration = 0.3f;
};

struct ScaleData {
  Node* rt = nullptr;
  float delay = 0;
  float duration = 0.3f;
};

/// The staggered entrance of a screen's parts, which its template lists.
class LazySequence : public Component {
 public:
  /// Hides every part.
  void Init();
  Sequence Play();

  std::vector<FadeData> fadeDatas;
  std::vector<ScaleData> scaleDatas;
};

}  // namespace radever
