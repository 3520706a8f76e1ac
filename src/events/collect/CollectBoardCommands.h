#pragma once

#include "framework/locator/Command.h"

namespace radever {

struct GameSave;

/// Turns that many tiles of one face into collect items, while the player takes part in a challenge.
class CmdTryAddCollectChallengeTiles final : public AbstractCommandOnlyArgs<int> {
  void Execute(int n) override;
};

/// Restores a resumed game's item count, and takes its items away when the player no longer takes part.
class CmdHandleCollectChallengeTilesFromSave final : public AbstractCommandOnlyArgs<const GameSave*> {
  void Execute(const GameSave* gameSave) override;
};

}  // namespace radever
