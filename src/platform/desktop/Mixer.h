#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/Speaker.h"

namespace radever::platform {

/// Stereo frames at the mixer's rate, read in order from where the last read ended.
class FrameSource {
 public:
  virtual ~FrameSource() = default;

  /// Fills `out` with whole frames; returns the samples written, fewer only at the end of the clip.
  virtual std::size_t Read(std::span<std::int16_t> out) = 0;
  /// Goes back to the first frame.
  virtual void Rewind() = 0;
};

/// A clip that the mixer can play. It is made ready once, by any thread; every voice then opens a source of its own.
struct MixerClip : SoundClip {
  std::atomic<bool> ready = false;

  /// A looping source may go on by itself past the clip's end; one that does not is rewound.
  virtual std::unique_ptr<FrameSource> Open(bool loop) const = 0;
};

/// A clip decoded whole. Its samples are filled before `ready` is set.
struct PcmClip final : MixerClip {
  std::vector<std::int16_t> samples;

  std::unique_ptr<FrameSource> Open(bool loop) const override;
};

/// Adds voices up, each at its own pitch. Every change of volume, a pause and a stop too, glides over one buffer, so
/// that nothing clicks. Render is called by the sound thread, the rest by the main thread.
class Mixer {
 public:
  static constexpr int Rate = 48'000;
  static constexpr int Channels = 2;

  std::unique_ptr<Voice> Play(std::shared_ptr<const MixerClip> clip, VoiceSettings settings);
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
