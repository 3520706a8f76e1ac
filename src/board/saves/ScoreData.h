#pragma once

#include <vector>

namespace radever {

/// A game's score after each of its pairs, oldest first, so that undo still works after a restart.
struct ScoreData {
  std::vector<int> score;

  void JsonFields(auto& json) { json("score", score); }
};

}  // namespace radever
