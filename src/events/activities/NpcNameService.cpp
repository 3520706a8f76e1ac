/*
 * Loads nicknames once, one per line, then answers each request with one of them or a guest name.
 */
#include "events/activities/NpcNameService.h"

#include <sstream>

#include "framework/assets/IAssetService.h"
#include "player/profile/RandomLetters.h"

namespace radever {

void NpcNameService::Init() {
  std::string list = GetService<IAssetService>().TryLoad<TextAsset>(CountryNamePath).value_or(TextAsset{}).text;
  // A CRLF ending becomes two breaks, and the empty line between them is skipped below.
  std::ranges::replace(list, '\r', '\n');
  std::istringstream lines{list};
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) names.push_back(line);
  }
}

std::string NpcNameService::GetRandomName() {
  // An empty list falls back to guests, so NextIndex never gets size 0.
  const bool guest = random.Next(0, 10) < 3 || names.empty();
  return guest ? RandomLetters::GuestName() : names[random.NextIndex(names.size())];
}

}  // namespace radever
