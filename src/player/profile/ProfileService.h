#pragma once

#include <map>

#include "player/profile/IProfileService.h"

namespace radever {

/// Also switches debug mode, from the next start on, when the name is one of the two that the settings reserve.
class ProfileService final : public AbstractService, public IProfileService {
 public:
  void Init() override;

  Sprite GetAvatar(int id) const override { return avatarSprites.at(avatarSprites.contains(id) ? id : 0); }
  std::vector<int> GetAvatars() const override;
  BindableProperty<std::string>& Name() override { return name; }
  BindableProperty<int>& Avatar() override { return avatar; }
  int AvatarTotalCount() const override { return static_cast<int>(avatarSprites.size()); }

 private:
  static constexpr std::string_view NameKey = "PlayerName";
  static constexpr std::string_view AvatarKey = "PlayerAvatar";

  void SwitchDebugMode(const std::string& chosenName);

  std::map<int, Sprite> avatarSprites;
  BindableProperty<std::string> name;
  BindableProperty<int> avatar{0};
};

}  // namespace radever
