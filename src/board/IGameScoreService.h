#pragma once

#include "board/saves/ScoreData.h"
#include "framework/locator/IService.h"

namespace radever {

/// The score and the combo of the running game. It hears of a pair before any view does.
class IGameScoreService : public virtual IService {
 public:
  virtual int Score() const = 0;
  virtual ScoreData GetScoreData() const = 0;
  virtual void ClearCombo() = 0;
  /// How the score rates on a board of that many pairs, from 0.75 to 0.9999; or -1, for no rating.
  virtual float GetScorePercentage(int totalPairs) const = 0;
  /// Takes back the last pair's points and ends the combo.
  virtual void OnUndo() = 0;
};

}  // namespace radever
