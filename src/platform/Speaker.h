#pragma once

#include <memory>
#include <string>

namespace radever::platform {

/// A sound, ready to be played by any number of voices.
class SoundClip {
 public:
  virtual ~SoundClip() = default;
};

struct VoiceSettings {
  float volume = 1;  ///< 0 to 1.
  float pitch = 1;   ///< A factor on the speed.
  bool loop = false;
};

/// One playing of a clip. Destroying it stops the sound; it must not outlive the speaker.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void Adjust(VoiceSettings settings) = 0;
  virtual void SetPaused(bool paused) = 0;
  /// False while paused and once the clip has ended.
  virtual bool IsPlaying() const = 0;
};

/// The sound output. Without a sound device everything still works, silently. All sound rests while the game is paused.
class Speaker {
 public:
  virtual ~Speaker() = default;

  /// Takes an Ogg Vorbis file and returns at once: it is decoded in the background, and its voices start when it is
  /// ready. A damaged file is logged under its name and plays nothing.
  virtual std::shared_ptr<SoundClip> Load(std::string name, std::string file) = 0;
  virtual std::unique_ptr<Voice> Play(std::shared_ptr<SoundClip> clip, VoiceSettings settings) = 0;
};

}  // namespace radever::platform
