#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/levels/Tables.h"
#include "board/model/Move.h"
#include "framework/json/Json.h"

// The level tool's output, as the build has put it beside the test program.
namespace radever {

inline std::string ReadBuiltFile(const std::filesystem::path& path) {
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::ostringstream text;
  text << std::ifstream(bin / ".." / path).rdbuf();
  return text.str();
}

inline const Tables& ShippedTables() {
  static const Tables tables([](std::string_view name) {
    return Json::Parse(ReadBuiltFile(fmt::format("share/radever/tables/{}.json", name)));
  });
  return tables;
}

struct Proof {
  int clearRate = 0;
  std::vector<Move> moves;
};

/// "3a" taps column 3, row 10; "3aR2" slides that tile two cells to the right.
inline Move ParseMove(const std::string& word) {
  static const std::map<char, Vec2i> headings{
      {'R', Direction::Right}, {'U', Direction::Up}, {'L', Direction::Left}, {'D', Direction::Down}};
  const auto digit = [&](std::size_t index) { return std::stoi(word.substr(index, 1), nullptr, 16); };
  const Vec2i from{digit(0), digit(1)};
  return word.size() == 2 ? Move{from} : Move{from, headings.at(word[2]), digit(3)};
}

/// By the id of the board.
inline const std::map<int, Proof>& ShippedProofs() {
  static const auto proofs = [] {
    std::map<int, Proof> read;
    std::istringstream lines(ReadBuiltFile("test-data/proofs.txt"));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      int id = 0;
      words >> id;
      words >> read[id].clearRate;
      for (std::string word; words >> word;) read[id].moves.push_back(ParseMove(word));
    }
    return read;
  }();
  return proofs;
}

}  // namespace radever
