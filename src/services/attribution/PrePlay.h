#pragma once

namespace radever {

class IBoardDataService;

/// Plays the pairs that a freshly dealt board offers, before anybody sees it. The board keeps at least one pair, and
/// is left with a move.
void PrePlay(IBoardDataService& board);

}  // namespace radever
