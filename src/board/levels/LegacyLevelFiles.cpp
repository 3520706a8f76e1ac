/*
 * Turns two kinds of level file into lists of points whose z is the layer. The bracketed format is
 * cut up list by list and each list is parsed as JSON, while the other format is read as one JSON
 * object through the JsonFields methods. They differ on a missing file: the first loader leaves
 * the failure to the asset loader, the second logs it and returns nothing.
 */
#include "board/levels/LegacyLevelFiles.h"

#include <stdexcept>

#include "engine/assets/TextAsset.h"
#include "framework/assets/IAssetLoader.h"
#include "framework/json/JsonSerializer.h"
#include "platform/Log.h"

namespace radever {
namespace {

using Stone = vector2;

struct StoneLayer {
  int index = 0;
  std::vector<Stone> stones;

  void JsonFields(auto& json) { json("index", index)("stones", stones); }
};

struct LayeredBoard {
  std::vector<StoneLayer> layers;

  void JsonFields(auto& json) { json("layers", layers); }
};

/// Cuts the next bracketed list off the front of the text.
std::vector<int> TakeList(std::string_view& text) {
  const std::size_t open = text.find('[');
  // With no opening bracket this search starts at npos and fails too, so the one check below
  // covers both brackets.
  const std::size_t close = text.find(']', open);
  if (close == std::string_view::npos) throw std::invalid_argument("A level file needs three lists in brackets.");
  const std::string_view line = text.substr(open + 1, close - open - 1);
  // Moves the caller's view past this list: "[1,2] [3]" yields 1 and 2 and leaves " [3]" for the
  // next call.
  text.remove_prefix(close + 1);
  return OLevelConfig0::Line2Arr(line);
}

}  // namespace

vector2 vector2::Deserializevector2(const Json& json) { return FromJson<vector2>(json); }

vector3 vector3::Deserializevector3(const Json& json) { return FromJson<vector3>(json); }

std::vector<int> OLevelConfig0::Line2Arr(std::string_view line) {
  // Puts back the brackets that TakeList cut off, so an empty line gives an empty list.
  return FromJsonText<std::vector<int>>(fmt::format("[{}]", line));
}

std::vector<Vec3> OLevelConfig0::LoadPos(IAssetLoader& assets, std::string_view path) {
  const TextAsset file = assets.Load<TextAsset>(path);
  std::string_view text = file.text;
  // The three calls each consume text, so their order must match the file's: layers, x, y.
  const std::vector<int> layers = TakeList(text);
  const std::vector<int> xs = TakeList(text);
  const std::vector<int> ys = TakeList(text);

  std::vector<Vec3> points;
  points.reserve(layers.size());
  // Half cells become cells, so an x of 3 is 1.5. The layer list sets the number of points: a
  // shorter x or y list throws, and surplus entries are ignored.
  for (std::size_t i = 0; i < layers.size(); ++i) points.emplace_back(xs.at(i) * 0.5, ys.at(i) * 0.5, layers[i]);
  return points;
}

std::optional<std::vector<Vec3>> OLevelConfig1::LoadPos(IAssetLoader& assets, std::string_view path) {
  const std::optional<TextAsset> file = assets.TryLoad<TextAsset>(path);
  if (!file) {
    Log::Error("找不到关卡文件：{}", path);
    return std::nullopt;
  }
  std::vector<Vec3> points;
  for (const StoneLayer& layer : FromJsonText<LayeredBoard>(file->text).layers) {
    // The sign of y is turned because the file counts downwards: a stone at y = 2 lands at -2.
    for (const Stone& stone : layer.stones) points.emplace_back(stone.x, -stone.y, layer.index);
  }
  return points;
}

}  // namespace radever
