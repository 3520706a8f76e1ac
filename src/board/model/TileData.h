#pragma once

namespace radever {

/// The faces that a tile can show.
namespace TileConst {
inline constexpr int FirstFace = 1;
inline constexpr int LastFace = 42;
inline constexpr int CollectChallengeId = 101;
inline constexpr int SpecialCollectId = 110;
inline constexpr int SpecialPreviewId = 111;

constexpr bool IsFace(int typeId) {
  return (typeId >= FirstFace && typeId <= LastFace) || typeId == CollectChallengeId || typeId == SpecialCollectId ||
         typeId == SpecialPreviewId;
}
}  // namespace TileConst

/// What a cell holds: a tile, or by default nothing.
struct TileData {
  int uniqueId = 0;  ///< Given at the deal and kept for the tile's life, wherever it moves.
  int typeId = 0;    ///< The face.

  constexpr bool Empty() const { return typeId == 0; }
  bool operator==(const TileData&) const = default;
  void JsonFields(auto& json) { json("uniqueId", uniqueId)("typeId", typeId); }
};

}  // namespace radever
