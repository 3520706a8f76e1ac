#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

class CanvasGroup;
class Image;
class Text;

/// A word of praise that rises from a pair, stays on screen and then destroys itself.
class PopPraise : public GameComponent {
 public:
  /// "bt" is the word for a break-through.
  void Show(std::string_view name, Vec3 position);
  /// The word of a tier from 0 to 3.
  void Show(int index, Vec3 position) { Show(std::to_string(index), position); }

  Image* img = nullptr;
  CanvasGroup* cg = nullptr;

 private:
  void KeepOnScreen();
};

/// The points of a pair, which rise from it and then destroy themselves.
class PopScore : public Component {
 public:
  void Show(std::string_view points, Vec3 position, Color color);

  Text* text = nullptr;
  CanvasGroup* cg = nullptr;
};

/// Each is used once, below a canvas: `Instantiate<PopScore>(PopScoreLayout(), &parent).Show(…)`.
Draft PopPraiseLayout();
Draft PopScoreLayout();

}  // namespace radever
