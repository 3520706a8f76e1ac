/*
 * Declares the score display that adds a level or date title to ScoreBoard. Plain score and combo
 * events go straight to the base class, and the animated one is split up in the source file.
 */
#pragma once

#include "board/hud/ScoreBoard.h"

namespace radever {

class IDailyChallengeService;
class IGameService;
class ILocalizationService;
class INormalLevelService;

/// The head-up display of the numbered and the daily levels. In any other game it switches itself off.
class DefaultContainer final : public ScoreBoard {
 public:
  Text* txtContentTitle = nullptr;
  Text* txtContent = nullptr;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnGameStart(const GameStartEvent& event);
  // Also runs once during OnCreate, through RegisterAndInvoke, so it must cope with there having
  // been no game start yet.
  void OnLanguage();
  void ShowLevel(GameMode mode);
  void OnUpdateScore(const UpdateScoreEvent& event) { SetScore(event.currentScore); }
  void OnUpdateCombo(const UpdateComboEvent& event) { SetCombo(event.currentCombo); }
  void OnUpdateScoreWithAnim(const UpdateScoreWithAnimEvent& event);

  // Holds the value of the latest game start, and 0 before the first.
  int difficulty = 0;
  ServiceRef<INormalLevelService> normalLevelService{this};
  ServiceRef<IDailyChallengeService> dailyChallengeService{this};
  ServiceRef<ILocalizationService> localizationService{this};
  ServiceRef<IGameService> gameService{this};
};

Draft DefaultContainerLayout();

}  // namespace radever
