#pragma once

#include <functional>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace radever {

class AudioSource;

/// Sound effects and one track of music, by the address of their clips.
class IAudioKit {
 public:
  /// Sets a source up just before it plays.
  using BeforePlay = std::function<void(AudioSource&)>;

  virtual ~IAudioKit() = default;

  virtual void PlaySfx(std::string_view key, const BeforePlay& beforePlay = {}) = 0;
  /// Stops one playing of the clip; any others go on.
  virtual void StopSfx(const AudioClip& clip) = 0;
  virtual void PlayBgm(std::string_view key, const BeforePlay& beforePlay = {}) = 0;
  virtual void PauseBgm() = 0;
  virtual void StopBgm() = 0;
};

}  // namespace radever
