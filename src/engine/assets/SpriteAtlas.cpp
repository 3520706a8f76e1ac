/*
 * Builds a table of sprites from a JSON index. The constructor first loads the pages in their
 * listed order through the caller's loader, then reads the sprites, which refer to pages by
 * position and share the textures. Any malformed entry throws, so an atlas is built whole or not
 * at all.
 */
#include "engine/assets/SpriteAtlas.h"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace radever {
namespace {

Sprite ReadSprite(const std::string& name, const nlohmann::json& entry,
                  const std::vector<std::shared_ptr<Texture>>& pages) {
  const auto page = entry.at("page").get<std::size_t>();
  const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
  // Without "size" a sprite takes that of its rectangle: [0, 0, 64, 32] gives 64 by 32. Without
  // "border" all four insets are 0.
  const auto size = entry.value("size", std::array{width, height});
  const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
  // The page number must be checked before it indexes the vector below.
  if (page >= pages.size() || width <= 0 || height <= 0 || size[0] <= 0 || size[1] <= 0) {
    throw std::runtime_error(fmt::format("The sprite \"{}\" has no page or no size.", name));
  }
  return Sprite{{name, pages[page], {x, y}, {width, height}, {size[0], size[1]}, {left, top, right, bottom}}};
}

SpriteAtlas::PageSize ReadPageSize(const nlohmann::json& json, std::size_t page) {
  const auto sizes = json.find("pageSizes");
  if (sizes == json.end()) return {};
  // Once the list exists it must cover every page; at() throws when it is too short.
  const auto [width, height] = sizes->at(page).get<std::array<int, 2>>();
  if (width <= 0 || height <= 0) throw std::runtime_error(fmt::format("The atlas page {} has no size.", page));
  return {width, height};
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string_view index, const PageLoader& loadPage) {
  const auto json = nlohmann::json::parse(index);
  std::vector<std::shared_ptr<Texture>> pages;
  for (const auto& file : json.at("pages")) {
    // The count of pages loaded so far is the index of the one being read.
    pages.push_back(loadPage(file.get<std::string>(), ReadPageSize(json, pages.size())));
  }
  for (const auto& [name, entry] : json.at("sprites").items()) sprites.emplace(name, ReadSprite(name, entry, pages));
}

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = sprites.find(name);
  return found == sprites.end() ? Sprite{} : found->second;
}

}  // namespace radever
