#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace radever {

/// A text without its colour tags, and the colours that they gave.
struct Markup {
  /// From `offset` on, the text has this colour; none is the text's own.
  struct Change {
    std::size_t offset = 0;
    std::optional<Color> color;
  };

  std::string plain;
  std::vector<Change> changes;

  /// Reads `<color=#RGB>`, `#RRGGBB` or `#RRGGBBAA` and `</color>`. Tags nest; an unclosed one runs to the end, a
  /// stray `</color>` is dropped, and anything else stays as text.
  static Markup Parse(std::string_view text);

  std::optional<Color> ColorAt(std::size_t offset) const;
};

}  // namespace radever
