/*
 * Keeps the preview face in step with the current week's assets: it is put on a board only while
 * they are loaded, and taken off a resumed one when they are not.
 */
#include "events/tour/TourBoardCommands.h"

#include "board/RefaceSomeTiles.h"
#include "board/saves/GameSave.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "events/tour/ITreasureTourService.h"

namespace radever {

void CmdTryAddTreasureTourPreviewTiles::Execute() {
  if (!GetService<ITreasureTourService>().Unlocked() ||
      !GetService<ITreasureTourAssetService>().CurrentAssets().Value())
    return;
  RefaceSomeTiles(GetService<IBoardDataService>(), 4, TileConst::SpecialPreviewId);
}

void CmdHandleTreasureTourPreviewTilesFromSave::Execute(const GameSave* save) {
  // The cast also yields null for a null save, so that case ends here too.
  if (!dynamic_cast<const LevelGameSave*>(save) || GetService<ITreasureTourAssetService>().CurrentAssets().Value())
    return;
  GetService<IBoardDataService>().ReplaceFace(TileConst::SpecialPreviewId, 2);
}

}  // namespace radever
