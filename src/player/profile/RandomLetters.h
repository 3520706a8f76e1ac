/*
 * Makes guest names by appending five random letters or digits to a fixed prefix.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/SubtractiveRandom.h"

namespace radever::RandomLetters {

inline constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

inline std::string GetRandomFiveLetters() {
  SubtractiveRandom random{SubtractiveRandom::FreshSeed()};
  std::string letters(5, ' ');
  // Each character is drawn on its own, so letters may repeat, and nothing here checks that two
  // names differ.
  for (char& letter : letters) letter = Letters[random.NextIndex(Letters.size())];
  return letters;
}

/// The name of somebody who has not chosen one.
inline std::string GuestName() { return "Player_" + GetRandomFiveLetters(); }

}  // namespace radever::RandomLetters
