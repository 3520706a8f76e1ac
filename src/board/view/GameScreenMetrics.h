#pragma once

/// How the board and the game screen share the safe area, in canvas units: from the top, the head-up bar, the board,
/// the prop buttons, and a strip that is left to the banner.
namespace radever::game_screen {

inline constexpr float MaxWidth = 1440;
inline constexpr float TopBarHeight = 204;
inline constexpr float PropBarHeight = 204;
inline constexpr float BannerHeight = 150;
/// Between the board's frame and the sides.
inline constexpr float SideMargin = 14;

}  // namespace radever::game_screen
