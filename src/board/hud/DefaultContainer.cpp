/*
 * Runs the score plate of Normal, Hard and Daily games and builds its nodes. A game start decides
 * whether the display is active and what its title says; score and combo events then pass to the
 * inherited ScoreBoard methods. The score handlers come and go with enabling, while the start and
 * language handlers are registered once on creation. The difficulty comes with the start event and
 * is kept, because a later language change has to rebuild the title from it.
 */
#include "board/hud/DefaultContainer.h"

#include <fmt/core.h>

#include "board/IGameScoreService.h"
#include "board/IGameService.h"
#include "board/hud/Combo.h"
#include "board/hud/ValidMoveBox.h"
#include "board/levels/INormalLevelService.h"
#include "engine/toolkit/Text.h"
#include "events/daily/IDailyChallengeService.h"
#include "player/localization/ILocalizationService.h"
#include "ui/kit/Look.h"

namespace radever {

void DefaultContainer::OnCreate() {
  // Stays registered while the display is disabled, since this handler is what switches it back on
  // for the next fitting game.
  RegisterEvent(this, &DefaultContainer::OnGameStart);
  localizationService->Language().RegisterAndInvoke(this, &DefaultContainer::OnLanguage);
}

void DefaultContainer::OnEnable() {
  RegisterEvent(this, &DefaultContainer::OnUpdateScore);
  RegisterEvent(this, &DefaultContainer::OnUpdateCombo);
  RegisterEvent(this, &DefaultContainer::OnUpdateScoreWithAnim);
  // A game announces its score before its start, which may be what woke this display.
  SetScore(GetService<IGameScoreService>().Score());
}

void DefaultContainer::OnDisable() {
  UnRegisterEvent(this, &DefaultContainer::OnUpdateScore);
  UnRegisterEvent(this, &DefaultContainer::OnUpdateCombo);
  UnRegisterEvent(this, &DefaultContainer::OnUpdateScoreWithAnim);
}

void DefaultContainer::OnGameStart(const GameStartEvent& event) {
  comboScreenEffect->Clear();
  // Stored before ShowLevel runs, which makes the grade's translation key from it.
  difficulty = event.difficulty;
  SetActive(event.mode == GameMode::Normal || event.mode == GameMode::Hard || event.mode == GameMode::Daily);
  ShowLevel(event.mode);
}

// The date stays that of the game on the board, whichever day the calendar shows since.
void DefaultContainer::OnLanguage() {
  const GameMode mode = gameService->GameMode();
  if (mode == GameMode::Daily) return txtContentTitle->SetText(localizationService->Get("date"));
  ShowLevel(mode);
}

void DefaultContainer::ShowLevel(GameMode mode) {
  if (mode == GameMode::Daily) {
    txtContentTitle->SetText(localizationService->Get("date"));
    txtContent->SetText(dailyChallengeService->CurrentDate().Value().Format("MM/dd"));
  } else if (mode == GameMode::Normal || mode == GameMode::Hard) {
    const bool hard = mode == GameMode::Hard;
    const int level = (hard ? normalLevelService->CurrentHardLevel() : normalLevelService->CurrentLevel()).Value();
    // In a Hard game at level 12 with difficulty 2, the key is "difficulty_2" and the text becomes
    // "Lv.12-" followed by its translation.
    const std::string grade = localizationService->Get(fmt::format("difficulty_{}", difficulty));
    txtContentTitle->SetText(localizationService->Get(hard ? "hard" : "normal"));
    txtContent->SetText(fmt::format("Lv.{}-{}", level, grade));
  }
}

void DefaultContainer::OnUpdateScoreWithAnim(const UpdateScoreWithAnimEvent& event) {
  PopPoints(event.scoreAdd, event.center);
  CountScoreTo(event.currentScore);
  SetCombo(event.currentCombo);
}

Draft DefaultContainerLayout() {
  const Draft root{"DefaultContainer"};
  auto& container = root.Add<DefaultContainer>();
  const Draft content = HudField({}, 280), score = HudField("score", 150);
  // Part looks the labels up by the names HudField gives them, so a renamed label must change in
  // both places.
  container.txtContentTitle = kit::Part<Text>(content, "txtTitle");
  container.txtContent = kit::Part<Text>(content, "txtValue");
  container.txtScore = kit::Part<Text>(score, "txtValue");
  // Measured from the plate's middle, the columns cover -294 to -14, 5 to 155 and 159 to 309,
  // which keeps them apart and inside the 322 on either side.
  DressScoreBoard(root, container).Children({content.At(-154, 0), score.At(80, 0), ValidMoveBoxLayout().At(234, 0)});
  return root;
}

}  // namespace radever
