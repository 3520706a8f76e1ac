#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace radever {

class CanvasGroup;
class Image;
class Text;

/// The mark on a native ad that leads to the ad network's privacy choices. It starts invisible.
class AdChoices final : public Component {
 public:
  void AdChoicesTapped() const;
  /// A picture that cannot be had is logged, and the mark stays as it was.
  Task<> LoadAdChoicesImage();

  Image* image = nullptr;
  Text* text = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  std::string imageUrl, linkURL;

 private:
  void OnCreate() override;
};

}  // namespace radever
