#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "platform/Speaker.h"

namespace radever {

/// Plays one clip at a time, from `Play` until the clip ends or the source is stopped or disabled.
/// Volume, pitch and looping also change a sound that is under way.
class AudioSource final : public Component {
 public:
  const AudioClip& Clip() const { return clip; }
  /// Another clip ends the sound under way.
  void SetClip(AudioClip value);
  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetLoop(bool loop);

  /// From the start, or from where it was paused. Without a clip nothing plays.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return voice && voice->IsPlaying(); }

 private:
  void OnDisable() override { Stop(); }
  void Adjust();

  AudioClip clip;
  platform::VoiceSettings settings;
  std::unique_ptr<platform::Voice> voice;
  bool paused = false;
};

}  // namespace radever
