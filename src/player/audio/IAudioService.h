#pragma once

#include "engine/task/Task.h"
#include "framework/audio/IAudioKit.h"
#include "framework/locator/IService.h"
#include "player/audio/AudioKey.h"

namespace radever {

/// The game's sound. It obeys the music and sound settings, so callers need not look at them.
class IAudioService : public virtual IAudioKit, public virtual IService {
 public:
  using IAudioKit::PlaySfx;
  using IAudioKit::StopSfx;

  virtual void PlaySfx(AudioKey key, float volume = 1, float pitch = 1) = 0;
  virtual void StopSfx(AudioKey key) = 0;
  /// Fades the music out over a second and starts that track. Of several requests the last one wins.
  virtual Task<> ChangeBgm(AudioKey key) = 0;
};

}  // namespace radever
