#pragma once

#include <string>

#include "board/BoardEvents.h"
#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

class ComboNum;
class ComboScreenEffect;
class Text;

/// What the head-up displays of all modes share: the score, the points that rise from a pair, and the combo.
class ScoreBoard : public GameComponent {
 public:
  /// Ends a running count.
  void SetScore(int score);
  void SetCombo(int combo);

  Text* txtScore = nullptr;
  Template scoreTemplate;
  ComboNum* comboNum = nullptr;
  Node* goComboParticles = nullptr;
  ComboScreenEffect* comboScreenEffect = nullptr;

 protected:
  void PopPoints(int points, Vec3 center);
  /// Counts from the number shown.
  void CountScoreTo(int score);
};

/// Stretches `root` over the game screen's body, gives it the plate in the top bar and the combo pieces, and fills
/// every field but `txtScore`. Answers the plate, 644 by 151, for the caller to fill.
Draft DressScoreBoard(const Draft& root, ScoreBoard& board);

/// A column of the plate: the label "txtTitle" of a key (or else filled by code) over the label "txtValue".
Draft HudField(std::string key, float width);

}  // namespace radever
