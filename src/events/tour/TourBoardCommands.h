#pragma once

#include "framework/locator/Command.h"

namespace radever {

struct GameSave;

/// Advertises the tour on a fresh Normal or Hard board: four tiles wear the week's preview face.
class CmdTryAddTreasureTourPreviewTiles final : public AbstractCommand<> {
  void Execute() override;
};

/// Gives a resumed game's preview tiles an ordinary face when no week is loaded to draw them with.
class CmdHandleTreasureTourPreviewTilesFromSave final : public AbstractCommandOnlyArgs<const GameSave*> {
  void Execute(const GameSave* save) override;
};

}  // namespace radever
