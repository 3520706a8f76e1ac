#pragma once

#include <vector>

#include "engine/scene/Draft.h"
#include "engine/tween/Tween.h"
#include "ui/panels/AbstractUIPanel.h"

namespace radever {

class Button;
class Image;
class Text;

/// Sums up a week that is over. As it closes, the medals won fly off to where the menu keeps them. It pays nothing.
class UITreasureTourEnd final : public AbstractUIPanel {
 public:
  /// Call it from the show's `onInit`.
  void Init(int week, int levelsPlayed);
  void OnESCClick() override {}

  Canvas* blockerCanvas = nullptr;
  CanvasGroup* cgPanel = nullptr;
  Text* txtTitle = nullptr;
  Text* txtDesc = nullptr;
  Node* goBanner = nullptr;
  Image* imgBanner = nullptr;
  Node* root = nullptr;  ///< Holds the medals.
  std::vector<Image*> medalImages;
  Image* imgMedal = nullptr;  ///< Where they fly to.
  Node* trailRoot = nullptr;
  Template trailTemplate;
  Button* btnBack = nullptr;

 private:
  void OnCreate() override;
  void OnDisable() override;
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override;

  void ShowMedals(int week);
  std::vector<Node*> ShownMedals() const;
  void InsertFlight(const Sequence& farewell, const Node& medal);

  int medalCount = 0;
};

}  // namespace radever
