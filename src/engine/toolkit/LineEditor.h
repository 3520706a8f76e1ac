#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Window.h"

namespace radever {

/// One line of UTF-8 with a caret. No edit splits a character or lets a control character in.
class LineEditor {
 public:
  /// The limit counts characters and binds only what is inserted; 0 is none.
  explicit LineEditor(int characterLimit = 0) : characterLimit(characterLimit) {}

  const std::string& Line() const { return line; }
  /// In bytes.
  std::size_t Caret() const { return caret; }
  /// Whether the next edit replaces the whole line.
  bool AllSelected() const { return allSelected; }

  void Reset(std::string_view text);
  void Insert(std::string_view text);
  void Press(platform::EditKey key);

 private:
  std::size_t Previous() const;
  std::size_t Next() const;
  void Erase(std::size_t from, std::size_t to);

  int characterLimit;
  std::string line;
  std::size_t caret = 0;
  bool allSelected = false;
};

}  // namespace radever
