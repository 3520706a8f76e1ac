#pragma once

#include <string_view>

#include "engine/scene/Draft.h"
#include "engine/tween/Tween.h"

namespace radever {

class CanvasGroup;
class Text;

/// The toast: it fades in, stays and fades out, and never takes a touch.
class PopMsg : public Component {
 public:
  /// Replaces a toast that is still up, fading on from where that one was.
  void Show(std::string_view message);

  Text* text = nullptr;
  CanvasGroup* canvasGroup = nullptr;

 private:
  Sequence sq;
};

/// A small text that rises from a point and fades.
class LittlePopMsg : public Component {
 public:
  void Show(std::string_view message, Vec3 position);

  Text* text = nullptr;
  CanvasGroup* cg = nullptr;

 private:
  Sequence sq;
};

/// The templates "PopMsg" and "LittlePopMsg".
Draft PopMsgLayout();
Draft LittlePopMsgLayout();

}  // namespace radever
