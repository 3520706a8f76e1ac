#include "screens/menu/LevelLockComponent.h"

#include "board/levels/INormalLevelService.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/Tween.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/MessageCommands.h"
#include "ui/kit/Pictures.h"

namespace radever {

void Locker::Shake() {
  struct Swing {
    float degrees, seconds;
  };
  constexpr Swing Swings[]{{-15, 0.1f}, {30, 0.2f}, {-10, 0.2f}, {15, 0.2f}, {-5, 0.2f}, {0, 0.1f}};

  tween::Kill(this, true);
  const Sequence shake{*this};
  for (const auto [degrees, seconds] : Swings) shake.Append(tween::Rotate(GetNode(), degrees, seconds));
  shake.SetId(this);
}

void LevelLockComponent::OnCreate() {
  GetNode().Require<Button>().onClick.Add(this, &LevelLockComponent::OnClick);
  images = GetNode().GetAllInChildren<Image>();
  texts = GetNode().GetAllInChildren<Text>();
  GetService<INormalLevelService>().FinishedTotalLevel().RegisterAndInvoke(this, &LevelLockComponent::OnLevelChange);
}

void LevelLockComponent::OnLevelChange(int level) {
  locked = level < unlockLevel;
  locker->SetActive(locked);
  Dim(images, imageColors);
  Dim(texts, textColors);
}

template <class Graphic>
void LevelLockComponent::Dim(const std::vector<Graphic*>& graphics,
                             std::unordered_map<Graphic*, Color>& baseColors) const {
  const float light = locked ? 0.6f : 1;
  for (Graphic* graphic : graphics) {
    if (&graphic->GetNode() == &locker->GetNode()) continue;
    const Color base = baseColors.try_emplace(graphic, graphic->GetColor()).first->second;
    graphic->SetColor({base.r * light, base.g * light, base.b * light, base.a});
  }
}

void LevelLockComponent::OnClick() {
  if (!locked) return;
  SendCommand<CmdPopMsg>(GetService<ILocalizationService>().Get("unlock_desc", unlockLevel));
  locker->Shake();
}

Draft LockerLayout(float size) { return kit::Picture("icon_lock", Vec2{size}).With<Locker>(); }

Draft LockedUntil(int unlockLevel, const Draft& button) {
  auto& lock = button.Add<LevelLockComponent>();
  lock.unlockLevel = unlockLevel;
  // In the upper right corner, over the place of a red dot.
  return button.Child(LockerLayout(84).Anchored({0.84f, 0.86f}).Bind(lock.locker));
}

}  // namespace radever
