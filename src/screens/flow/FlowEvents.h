#pragma once

#include "board/model/GameMode.h"

namespace radever {

struct GameWinEvent {
  GameMode mode;
};

struct GameLoseEvent {
  GameMode mode;
};

/// The player is leaving the main menu, so its pop-ups stop coming.
struct CancelEntryMainEvent {};

/// The main menu's pop-ups are over, cancelled or not.
struct EntryMainEndEvent {};

}  // namespace radever
