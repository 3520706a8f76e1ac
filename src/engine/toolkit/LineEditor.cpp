/*
 * Edits a line of UTF-8 by byte offsets. The caret rests on the first byte of a character or at
 * the end of the line, since Previous and Next step over continuation bytes. Selecting everything
 * also puts the caret at the end, and the next insertion or erasure then empties the line through
 * Reset.
 */
#include "engine/toolkit/LineEditor.h"

#include <algorithm>

namespace radever {
namespace {

bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }
// Without the cast, bytes above 0x7F may be negative and would pass for control characters.
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F; }

}  // namespace

void LineEditor::Reset(std::string_view text) {
  line = text;
  caret = line.size();
  allSelected = false;
}

void LineEditor::Insert(std::string_view text) {
  if (allSelected) Reset({});
  auto length = std::ranges::count_if(line, BeginsCharacter);
  std::string accepted;
  for (const char byte : text) {
    if (IsControl(byte)) continue;
    // Stopping only at a first byte keeps characters whole: with a limit of 5 and 4 present, "éa"
    // adds both bytes of é and leaves out a.
    if (BeginsCharacter(byte) && ++length > characterLimit && characterLimit > 0) break;
    accepted += byte;
  }
  line.insert(caret, accepted);
  caret += accepted.size();
}

void LineEditor::Press(platform::EditKey key) {
  using enum platform::EditKey;
  switch (key) {
    case Backspace: Erase(Previous(), caret); break;
    case Delete: Erase(caret, Next()); break;
    case Left: caret = allSelected ? 0 : Previous(); break;
    case Right: caret = Next(); break;
    case Home: caret = 0; break;
    case End:
    case SelectAll: caret = line.size(); break;
    case Enter: break;
  }
  // Updated after the switch, because Erase and Left still need the old selection.
  allSelected = key == SelectAll && !line.empty();
}

std::size_t LineEditor::Previous() const {
  std::size_t at = caret;
  while (at > 0) {
    --at;
    if (BeginsCharacter(line[at])) break;
  }
  return at;
}

std::size_t LineEditor::Next() const {
  std::size_t at = std::min(caret + 1, line.size());
  while (at < line.size() && !BeginsCharacter(line[at])) ++at;
  return at;
}

void LineEditor::Erase(std::size_t from, std::size_t to) {
  if (allSelected) return Reset({});
  line.erase(from, to - from);
  caret = from;
}

}  // namespace radever
