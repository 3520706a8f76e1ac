#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// Readers for design data that no level uses at present: points in tables, and two formats of layered boards.
namespace radever {

class IAssetLoader;
class Json;

struct vector2 {
  float x = 0, y = 0;

  static vector2 Deserializevector2(const Json& json);
  void JsonFields(auto& json) { json("x", x)("y", y); }
};

struct vector3 {
  float x = 0, y = 0, z = 0;

  static vector3 Deserializevector3(const Json& json);
  void JsonFields(auto& json) { json("x", x)("y", y)("z", z); }
};

/// A text with three bracketed lists of integers: each stone's layer, then its x and its y in half cells.
namespace OLevelConfig0 {
/// Throws when the file is missing or malformed.
std::vector<Vec3> LoadPos(IAssetLoader& assets, std::string_view path);
std::vector<int> Line2Arr(std::string_view line);
}  // namespace OLevelConfig0

/// A JSON object of "layers", each with its "index" and its "stones", whose y grows downwards.
namespace OLevelConfig1 {
/// Nothing, and an error in the log, when the file is missing.
std::optional<std::vector<Vec3>> LoadPos(IAssetLoader& assets, std::string_view path);
}  // namespace OLevelConfig1

}  // namespace radever
