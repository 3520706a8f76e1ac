#pragma once

namespace radever {

class IBoardDataService;
class IGameService;

/// Plays the pairs that a freshly dealt board offers, before anybody sees it, while the game is being played. The board
/// keeps at least one pair, and is left with a move.
void PrePlay(IBoardDataService& board, const IGameService& game);

}  // namespace radever
