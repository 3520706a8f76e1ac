#pragma once

#include <string_view>

namespace radever {

// clang-format off
/// Every sound of the game. The three `bgm` keys are music, the others effects.
enum class AudioKey {
  bgm, btn_click, cant_click, chest_open, layer_in, panel_pop, progress_add, shuffle_out, shuffle_in, star_get,
  tile_click, tile_pair, win, bomb, hint_click, tile_undo, rain, golden_tile, gift, fan_in, fan_out, bgm_dc, bgm_tt,
  stage_start, ding, moon, praise, cc_target, rank_tile_show, rank_tile_bling, rank_show, rank_scale_up, rank_scroll,
  rank_scale_down, bling,
};
// clang-format on

inline constexpr int AudioKeyCount = static_cast<int>(AudioKey::bling) + 1;

/// The member's name, which is the address of its clip.
std::string_view NameOf(AudioKey key);

}  // namespace radever
