#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/Draft.h"

namespace radever {

/// Jade is the main action, lacquer the other one, gold a reward, grey what cannot be had.
enum class Tone { Jade, Lacquer, Gold, Grey };

namespace kit {

namespace palette {
inline constexpr Color Jade = Color::Hex(0x23866A);
inline constexpr Color Lacquer = Color::Hex(0xB8282B);
inline constexpr Color Gold = Color::Hex(0xE9B949);
inline constexpr Color Paper = Color::Hex(0xF5E8C7);
inline constexpr Color Cream = Color::Hex(0xFFF3D0);
inline constexpr Color Ink = Color::Hex(0x560E00);
inline constexpr Color Wood = Color::Hex(0x7E3713);
inline constexpr Color Felt = Color::Hex(0x12564F);
inline constexpr Color Lake = Color::Hex(0x82F2FF);
inline constexpr Color Dim = Color::Hex(0x04141A, 0.72f);
}  // namespace palette

/// The room inside a dialog of the usual width.
inline constexpr float ContentWidth = 820;
/// What can be pressed is at least this large each way, whatever its picture.
inline constexpr float MinTouchSize = 126;
inline constexpr float MinTextSize = 30;

/// As it stands in the names of sprites.
constexpr const char* ToneName(Tone tone) {
  constexpr const char* names[]{"jade", "lacquer", "gold", "grey"};
  return names[static_cast<int>(tone)];
}

/// A named piece inside a draft, for a field: `panel.txtTitle = kit::Part<Text>(root, "txtTitle")`.
template <class T = Node>
T* Part(const Draft& draft, std::string_view name) {
  Node* node = draft->Find(name);
  if (!node) throw std::logic_error(draft->Name() + " has no part named " + std::string{name});
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return &node->Require<T>();
  }
}

}  // namespace kit
}  // namespace radever
