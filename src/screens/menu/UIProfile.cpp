#include "screens/menu/UIProfile.h"

#include "engine/toolkit/Image.h"
#include "engine/toolkit/InputField.h"
#include "player/profile/IProfileService.h"
#include "player/profile/ProfileWidgets.h"
#include "services/ads/IADService.h"

namespace radever {

void UIProfile::OnCreate() {
  PopUIPanel::OnCreate();
  auto& profile = GetService<IProfileService>();
  for (const int id : profile.GetAvatars())
    Instantiate<ProfileIconItem>(iconTemplate, content).Init(id, profile.Avatar());
  inputName->SetText(profile.Name().Value());
  inputName->onEndEdit.Add(this, &UIProfile::OnNameChanged);
  profile.Avatar().RegisterAndInvoke(this, &UIProfile::OnAvatarChanged);
}

void UIProfile::OnNameChanged(const std::string& name) {
  // A phone's keyboard takes the focus away, and getting it back must not bring up an ad.
  GetService<IADService>().ResetTimer();
  GetService<IProfileService>().Name().SetValue(name);
}

void UIProfile::OnAvatarChanged(int id) { imagAvatar->SetSprite(GetService<IProfileService>().GetAvatar(id)); }

}  // namespace radever
