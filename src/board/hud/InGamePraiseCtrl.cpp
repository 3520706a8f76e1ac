/*
 * Pops up a praise over a pair when its score event reports a break-through or reaches a new tier
 * of points. A game start resets what has been shown.
 */
#include "board/hud/InGamePraiseCtrl.h"

#include "player/messages/MessageCommands.h"
#include "player/messages/PairPopUps.h"

namespace radever {

void InGamePraiseCtrl::OnEnable() {
  RegisterEvent(this, &InGamePraiseCtrl::OnGameStart);
  RegisterEvent(this, &InGamePraiseCtrl::OnUpdateScoreWithAnim);
}

void InGamePraiseCtrl::OnDisable() {
  UnRegisterEvent(this, &InGamePraiseCtrl::OnGameStart);
  UnRegisterEvent(this, &InGamePraiseCtrl::OnUpdateScoreWithAnim);
}

void InGamePraiseCtrl::OnGameStart(const GameStartEvent& event) {
  difficulty = event.difficulty;
  breakThroughShowTimes = 1;
  praiseShowed = {};
}

void InGamePraiseCtrl::OnUpdateScoreWithAnim(const UpdateScoreWithAnimEvent& event) {
  const auto praise = [&](auto word) { Instantiate<PopPraise>(praiseTemplate, &GetNode()).Show(word, event.center); };
  if (event.breakThrough && breakThroughShowTimes > 0) {
    // A break-through returns before the tier look-up, so a tier reached by the same pair stays
    // unmarked and can be praised later.
    --breakThroughShowTimes;
    return praise("bt");
  }
  const int tier = SendCommand<CmdGetPraiseIndex>({difficulty, event.scoreAdd});
  // The exchange tests and marks the tier in one step. A negative tier means no praise.
  if (tier >= 0 && !std::exchange(praiseShowed.at(tier), true)) praise(tier);
}

}  // namespace radever
