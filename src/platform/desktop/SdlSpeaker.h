#pragma once

#include "platform/Speaker.h"
#include "platform/desktop/Mixer.h"
#include "platform/desktop/Workers.h"

namespace radever::platform {

/// Sound through SDL2_mixer, which opens the device and decodes the effects whole; music is decoded as it plays. The
/// library cannot change a pitch, so the mixing is our own.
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
};

}  // namespace radever::platform
