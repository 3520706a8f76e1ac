#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"

namespace radever {

/// The player's name and avatar, stored on every assignment. The name is any text: never show it as markup.
class IProfileService : public virtual IService {
 public:
  /// The first picture for an id that has none.
  virtual Sprite GetAvatar(int id) const = 0;
  virtual std::vector<int> GetAvatars() const = 0;
  virtual BindableProperty<std::string>& Name() = 0;
  virtual BindableProperty<int>& Avatar() = 0;
  virtual int AvatarTotalCount() const = 0;
};

}  // namespace radever
