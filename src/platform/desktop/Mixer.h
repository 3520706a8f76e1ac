#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/Speaker.h"

namespace radever::platform {

/// A decoded clip: stereo frames at the mixer's rate. Its samples are filled once, by any thread, before `ready` is
/// set.
struct PcmClip final : SoundClip {
  std::vector<std::int16_t> samples;
  std::atomic<bool> ready = false;
};

/// Adds voices up, each at its own pitch. Every change of volume, a pause and a stop too, glides over one buffer, so
/// that nothing clicks. Render is called by the sound thread, the rest by the main thread.
class Mixer {
 public:
  static constexpr int Rate = 48'000;
  static constexpr int Channels = 2;

  std::unique_ptr<Voice> Play(std::shared_ptr<const PcmClip> clip, VoiceSettings settings);
  /// Rests every voice where it is.
  void SetSuspended(bool rest) { suspended = rest; }
  void Render(std::span<std::int16_t> output);

 private:
  struct Track;
  class TrackVoice;

  std::mutex mutex;  ///< Guards the tracks and all that is in them.
  std::vector<std::shared_ptr<Track>> tracks;
  std::vector<float> sum;
  std::atomic<bool> suspended = false;
};

}  // namespace radever::platform
