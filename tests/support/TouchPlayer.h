#pragma once

#include "board/model/Move.h"

namespace radever {

class GameTest;

/// Plays the board on the game screen with taps and drags alone. Playing throws, which ends the test, when the
/// game does not take a move.
class TouchPlayer {
 public:
  explicit TouchPlayer(GameTest& test) : test(test) {}

  /// The tap or the drag of a move, whatever comes of it.
  void Touch(const Move& move);
  /// Makes a valid move once input is free, and picks its first partner if there is a choice.
  void Play(const Move& move);
  /// The first valid move, that many times.
  void PlayPairs(int count);
  /// Plays until the game is won, or with `Lose` until no move is left. The result screen is yet to open.
  void Win() { PlayOut(true); }
  void Lose() { PlayOut(false); }

 private:
  void PlayOut(bool clear);
  Vec2 CenterOf(Vec2i cell) const;

  GameTest& test;
};

}  // namespace radever
