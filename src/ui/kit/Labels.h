#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/kit/Look.h"

namespace radever::kit {

enum class Style {
  Body,      ///< Ink on paper, 42.
  Heading,   ///< Ink on paper, serif, 54.
  Small,     ///< Wood on paper, 34.
  Light,     ///< Cream on a dark plate, 42.
  Outlined,  ///< White with a dark edge, for pictures and dimmers, 48.
  Title,     ///< Cream serif with a lacquer edge, for pictures and dimmers, 84.
};

enum class Align { Left, Center, Right };

struct LabelOptions {
  Style style = Style::Body;
  float size = 0;  ///< Of the letters; 0 is the style's.
  std::optional<Color> color;
  Align align = Align::Center;
  float width = ContentWidth;
  int lines = 1;                  ///< How many lines of full size its box has room for.
  bool wrap = true;               ///< Off, a text that will not fit even when shrunk runs past its box.
  bool oneLine = false;           ///< Shrinks on one line first, and wraps only when even that will not fit.
  bool colorTags = false;         ///< Never for what a player typed.
  std::vector<std::string> args;  ///< For the placeholders of a fixed text.
  std::optional<Color> edge;      ///< An outline, in place of the style's.
};

/// The text of a key, following the language. It shrinks and wraps to stay in its box.
Draft Label(std::string key, const LabelOptions& options = {});
/// A label that code fills: `kit::DynamicLabel().Bind(panel.txtScore)`.
Draft DynamicLabel(const LabelOptions& options = {});
/// Running text that is as tall as its lines. With an empty key code fills it.
Draft Paragraph(std::string key, const LabelOptions& options = {});

}  // namespace radever::kit
