#pragma once

#include <functional>

#include "board/saves/GameSave.h"

namespace radever {

class ICanGetLocator;
class IUIService;

/// The seconds for which the tiles wait until the loading transition has uncovered the screen.
inline constexpr float BuildDelay = 0.5f;

/// Goes to the game screen behind the loading transition. Every panel is gone by the time `startGame` runs.
void EnterGame(IUIService& ui, std::function<void()> startGame);

/// False without a save, and for one that fails to resume: it must not keep the player out of the level.
bool TryResume(const ICanGetLocator& sender, const SavedGame& save);

}  // namespace radever
