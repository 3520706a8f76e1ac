#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/BoardGrid.h"
#include "board/model/Move.h"

namespace radever {

/// A board from its picture, top row first: a dot is an empty cell, `A` is face 1, `B` face 2 and so on.
inline BoardGrid Draw(std::initializer_list<std::string_view> picture) {
  BoardGrid board(static_cast<int>(picture.begin()->size()), static_cast<int>(picture.size()));
  int uniqueId = 0;
  for (int y = board.Rows() - 1; const std::string_view row : picture) {
    for (int x = 0; const char mark : row) {
      if (mark != '.') board[{x, y}] = {.uniqueId = ++uniqueId, .typeId = mark - 'A' + 1};
      ++x;
    }
    --y;
  }
  return board;
}

/// The picture of a board, its rows joined by slashes.
inline std::string PictureOf(const BoardGrid& board) {
  std::string picture;
  for (int y = board.Rows() - 1; y >= 0; --y) {
    for (int x = 0; x < board.Columns(); ++x) {
      picture += board.HasTile({x, y}) ? static_cast<char>('A' + board[{x, y}].typeId - 1) : '.';
    }
    if (y > 0) picture += '/';
  }
  return picture;
}

inline void PrintTo(const BoardGrid& board, std::ostream* out) { *out << PictureOf(board); }

inline void PrintTo(const Move& move, std::ostream* out) {
  *out << '(' << move.from.x << ',' << move.from.y << ") to (" << move.Target().x << ',' << move.Target().y << ')';
}

}  // namespace radever
