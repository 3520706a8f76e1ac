/*
 * Ties the board's tiles to the challenge: one command places collect items, the other brings back
 * a saved game's count. Both leave the tiles alone while the service finds no current challenge.
 */
#include "events/collect/CollectBoardCommands.h"

#include "board/RefaceSomeTiles.h"
#include "board/saves/GameSave.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/ICollectChallengeService.h"

namespace radever {

void CmdTryAddCollectChallengeTiles::Execute(int n) {
  auto& challenge = GetService<ICollectChallengeService>();
  if (!challenge.Unlocked()) return;
  const auto* activity = challenge.TryGetCurrentCollectChallengeActivity();
  if (!activity || !activity->IsParticipating(DateTime::Now())) return;
  RefaceSomeTiles(GetService<IBoardDataService>(), n, TileConst::CollectChallengeId);
}

void CmdHandleCollectChallengeTilesFromSave::Execute(const GameSave* gameSave) {
  auto& challenge = GetService<ICollectChallengeService>();
  // A null save gives a null carrier as well, and so counts as a game without items.
  const auto* carrier = dynamic_cast<const IHaveCollectChallengeTiles*>(gameSave);
  // Other games hold no items, and must not be credited with those of the game before.
  challenge.SetInGameCollectChallengeItemCount(carrier ? carrier->CollectChallengeCount() : 0);
  if (carrier && challenge.SaveCanClear())
    GetService<IBoardDataService>().ReplaceFace(TileConst::CollectChallengeId, 1);
}

}  // namespace radever
