/*
 * Turns a sound's key into its name, with the key's number as the index into a table.
 */
#include "player/audio/AudioKey.h"

#include <array>

namespace radever {

std::string_view NameOf(AudioKey key) {
  // clang-format off
  static constexpr auto Names = std::to_array<std::string_view>({
      "bgm", "btn_click", "cant_click", "chest_open", "layer_in", "panel_pop", "progress_add", "shuffle_out",
      "shuffle_in", "star_get", "tile_click", "tile_pair", "win", "bomb", "hint_click", "tile_undo", "rain",
      "golden_tile", "gift", "fan_in", "fan_out", "bgm_dc", "bgm_tt", "stage_start", "ding", "moon", "praise",
      "cc_target", "rank_tile_show", "rank_tile_bling", "rank_show", "rank_scale_up", "rank_scroll", "rank_scale_down",
      "bling",
  });
  // clang-format on
  static_assert(Names.size() == AudioKeyCount);
  // The assertion checks only the count, so the names must follow the enum's order. A number
  // outside the table throws.
  return Names.at(static_cast<size_t>(key));
}

}  // namespace radever
