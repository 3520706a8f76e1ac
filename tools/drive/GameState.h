#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace radever {

/// What a player could tell from the screen, and a little more. Areas are in pixels from the bottom left.
struct GameState {
  struct Button {
    std::string name;
    Rect area;
  };

  struct Text {
    std::string text;
    bool clipped = false;  ///< It does not fit its box even at its smallest size.
    int missingGlyphs = 0;
  };

  std::vector<std::string> panels;    ///< The show stack, bottom first.
  std::vector<std::string> overlays;  ///< Shown panels off the stack.
  bool locked = false;
  int mode = 0;
  int status = 0;
  int score = 0;
  int pairs = 0;                                       ///< That a move could make now.
  std::optional<std::vector<std::vector<int>>> board;  ///< Faces by column and row.
  std::optional<Rect> cell;                            ///< Of cell (0, 0).
  std::vector<Button> buttons;
  std::vector<Text> texts;
  int failures = 0;

  /// Of the running game.
  static GameState Read();
  // These two need only an engine.
  /// Those that a press at their centre would reach now.
  static std::vector<Button> ReadButtons();
  /// The visible ones.
  static std::vector<Text> ReadTexts();
};

}  // namespace radever
