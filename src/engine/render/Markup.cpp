/*
 * Splits tagged text into plain text and a list of colour changes. `Parse` walks the input once
 * with a stack of open colours, and each tag it accepts records the colour now on top. Offsets
 * count bytes of the plain text, so they never decrease, and `ColorAt` can search them by halves.
 */
#include "engine/render/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace radever {
namespace {

constexpr std::string_view Opening = "<color=#";
constexpr std::string_view Closing = "</color>";

std::optional<Color> ParseHex(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  const std::size_t width = digits.size() == 3 ? 1 : 2;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
    const char* first = digits.data() + channel * width;
    unsigned value = 0;
    // `from_chars` stops at the first character that is no hex digit, so a short read rejects the
    // whole tag.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // One digit spans the full range too: "F80" gives 1, 8/15 and 0, and alpha stays 1.
    channels[channel] = static_cast<float>(value) / (width == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// The colour of the opening tag that the text starts with.
std::optional<Color> ParseOpening(std::string_view text) {
  if (!text.starts_with(Opening)) return std::nullopt;
  const std::size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  return ParseHex(text.substr(Opening.size(), end - Opening.size()));
}

}  // namespace

Markup Markup::Parse(std::string_view text) {
  Markup markup;
  std::vector<Color> open;
  while (!text.empty()) {
    if (const auto color = ParseOpening(text)) {
      open.push_back(*color);
    } else if (text.starts_with(Closing)) {
      if (!open.empty()) open.pop_back();
    } else {
      // Also takes the "<" of a malformed tag, whose remaining characters then follow one by one
      // as text.
      markup.plain += text.front();
      text.remove_prefix(1);
      continue;
    }
    text.remove_prefix(text.find('>') + 1);
    // "a<color=#F00>b</color>c" gives "abc" with red from 1 and no colour from 2.
    markup.changes.push_back({markup.plain.size(), open.empty() ? std::nullopt : std::optional{open.back()}});
  }
  return markup;
}

std::optional<Color> Markup::ColorAt(std::size_t offset) const {
  // Finds the first change beyond the offset; the one before it rules. Where several tags share an
  // offset, this picks the last of them.
  const auto next = std::ranges::upper_bound(changes, offset, {}, &Change::offset);
  return next == changes.begin() ? std::nullopt : std::prev(next)->color;
}

}  // namespace radever
