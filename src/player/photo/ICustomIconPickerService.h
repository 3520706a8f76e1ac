#pragma once

#include "engine/render/Sprite.h"
#include "framework/locator/IService.h"

namespace radever {

/// The player's photo was loaded, replaced or lost.
struct CustomIconChangedEvent {
  /// Empty when there is no usable photo.
  Sprite sprite;
};

/// A picture from the player's gallery, kept as a background of their own.
class ICustomIconPickerService : public virtual IService {
 public:
  /// Opens the gallery and returns at once. A chosen picture is saved and becomes the background.
  virtual void PickPhoto() = 0;
  /// Loads the saved photo on the first call; empty when there is none.
  virtual Sprite CurrentPhoto() = 0;
};

}  // namespace radever
