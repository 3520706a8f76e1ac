#pragma once

#include <string>

#include "engine/core/Math.h"
#include "framework/locator/IService.h"

namespace radever {

/// Short notices above everything else. There is one of each kind on screen: a new one replaces the last.
class IPopMsgService : public virtual IService {
 public:
  /// A toast with a text that is already translated.
  virtual void PopMsg(std::string text) = 0;
  /// A small text that rises from a point of the world.
  virtual void PopLittleMsg(std::string text, Vec3 position) = 0;
};

}  // namespace radever
