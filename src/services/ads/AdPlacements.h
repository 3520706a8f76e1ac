#pragma once

#include <array>
#include <string_view>

// The members' names are sent as analytics values.

namespace radever {

/// Where an interstitial was asked for, or a level restarted.
// clang-format off
enum class PanelWhere {
  normal_win, normal_menu, normal_lose,
  hard_win, hard_menu, hard_lose,
  daily_win, daily_menu, daily_lose,
  special_win, special_menu, special_lose,
  stage_win, stage_menu, stage_lose,
  treasure_tour_lose, treasure_tour_menu,
};

inline std::string_view ToString(PanelWhere where) {
  static constexpr std::array names{
    "normal_win", "normal_menu", "normal_lose",
    "hard_win", "hard_menu", "hard_lose",
    "daily_win", "daily_menu", "daily_lose",
    "special_win", "special_menu", "special_lose",
    "stage_win", "stage_menu", "stage_lose",
    "treasure_tour_lose", "treasure_tour_menu",
  };
  return names.at(static_cast<size_t>(where));
}
// clang-format on

/// What a rewarded ad pays for.
enum class RewardAdWhere { double_level_chest, bomb_ad, shuffle_ad, hint_ad, undo_ad, double_special_chest };

inline std::string_view ToString(RewardAdWhere where) {
  static constexpr std::array names{"double_level_chest",  "bomb_ad", "shuffle_ad", "hint_ad", "undo_ad",
                                    "double_special_chest"};
  return names.at(static_cast<size_t>(where));
}

enum class PropName { bomb, shuffle, hint, undo };

inline std::string_view ToString(PropName prop) {
  static constexpr std::array names{"bomb", "shuffle", "hint", "undo"};
  return names.at(static_cast<size_t>(prop));
}

}  // namespace radever
