#pragma once

#include <cstdint>

#include "platform/Speaker.h"
#include "platform/desktop/Mixer.h"
#include "platform/desktop/Workers.h"

namespace radever::platform {

/// Sound through SDL's own audio: effects are decoded whole and music as it plays, both from Ogg Vorbis, and mixed
/// here, each voice at its own pitch.
class SdlSpeaker final : public Speaker {
 public:
  /// Throws when there is no sound device.
  SdlSpeaker();
  ~SdlSpeaker() override;

  void SetSuspended(bool suspended) { mixer.SetSuspended(suspended); }

  std::shared_ptr<SoundClip> Load(std::string name, std::string file) override;
  std::unique_ptr<Voice> Play(std::shared_ptr<SoundClip> clip, VoiceSettings settings) override;

 private:
  Mixer mixer;
  Workers decoders;
  std::uint32_t device = 0;
};

}  // namespace radever::platform
