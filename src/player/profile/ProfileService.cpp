/*
 * Holds the player's name and avatar as persisted properties, and the avatar pictures by id.
 * Start-up gives the name a guest default, ties both properties to the store and then loads the
 * pictures.
 */
#include "player/profile/ProfileService.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "framework/assets/IAssetService.h"
#include "framework/prefs/IPrefService.h"
#include "player/profile/RandomLetters.h"

namespace radever {
namespace {
constexpr int MostAvatars = 8;
}

void ProfileService::Init() {
  auto& prefs = GetService<IPrefService>();
  // The default must be in place before Persist ties the property to its stored value.
  name.SetWithoutInvoke(RandomLetters::GuestName());
  prefs.Persist(name, NameKey).Register(this, &ProfileService::SwitchDebugMode).ForceNotify();
  prefs.Persist(avatar, AvatarKey);

  for (int id = 0; id < MostAvatars; ++id) {
    const auto picture =
        GetService<IAssetService>().TryLoad<Sprite>(fmt::format("Assets/Radever/Textures/Avatar/{}.png", id));
    // An id without a picture gets no entry, so the ids may have gaps.
    if (picture) avatarSprites[id] = *picture;
  }
}

std::vector<int> ProfileService::GetAvatars() const {
  const auto ids = avatarSprites | std::views::keys;
  return {ids.begin(), ids.end()};
}

void ProfileService::SwitchDebugMode(const std::string& chosenName) {
  // An empty name must not match a setting that is blank.
  if (chosenName.empty()) return;
  const bool on = chosenName == CurrentDevice().Setting("debugOnName");
  if (on || chosenName == CurrentDevice().Setting("debugOffName")) GetService<IPrefService>().SetBool("DebugMode", on);
}

}  // namespace radever
