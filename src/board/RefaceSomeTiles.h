#pragma once

#include "board/IBoardDataService.h"
#include "framework/SubtractiveRandom.h"

namespace radever {

/// Picks one of the faces that at least `count` tiles have, if there is one, and gives its first `count` a new face.
inline void RefaceSomeTiles(IBoardDataService& board, int count, int typeId) {
  std::vector<FaceTiles> faces = board.GetBoardTypeUIdMap();
  std::erase_if(faces, [count](const FaceTiles& face) { return std::ssize(face.uniqueIds) < count; });
  if (faces.empty()) return;
  const FaceTiles& chosen = faces[SubtractiveRandom{SubtractiveRandom::FreshSeed()}.NextIndex(faces.size())];
  board.RefaceTiles(std::span{chosen.uniqueIds}.first(count), typeId);
}

}  // namespace radever
