#include "platform/desktop/Mixer.h"

#include <algorithm>
#include <cmath>

namespace radever::platform {
namespace {

VoiceSettings Sane(VoiceSettings settings) {
  settings.volume = settings.volume > 0 ? std::min(settings.volume, 1.f) : 0;
  settings.pitch = settings.pitch > 0 ? std::min(settings.pitch, 8.f) : 0;
  return settings;
}

/// Bends the loudest quarter of the range, so that many effects at once never crackle.
std::int16_t Limit(float sample) {
  constexpr float Top = 32'767;
  constexpr float Knee = Top * 0.75f;
  const float level = std::abs(sample);
  const float limited = level <= Knee ? level : Knee + (Top - Knee) * std::tanh((level - Knee) / (Top - Knee));
  return static_cast<std::int16_t>(std::copysign(limited, sample));
}

/// Reads a clip decoded whole.
class PcmFrames final : public FrameSource {
 public:
  explicit PcmFrames(const PcmClip& clip) : clip(clip) {}

  std::size_t Read(std::span<std::int16_t> out) override {
    std::size_t count = std::min(out.size(), clip.samples.size() - at);
    count -= count % Mixer::Channels;
    std::copy_n(clip.samples.begin() + static_cast<std::ptrdiff_t>(at), count, out.begin());
    at += count;
    return count;
  }

  void Rewind() override { at = 0; }

 private:
  const PcmClip& clip;
  std::size_t at = 0;
};

}  // namespace

std::unique_ptr<FrameSource> PcmClip::Open(bool /*loop*/) const { return std::make_unique<PcmFrames>(*this); }

struct Mixer::Track {
  std::shared_ptr<const MixerClip> clip;
  VoiceSettings settings;
  std::unique_ptr<FrameSource> source;  ///< Opened when the clip is first heard.
  std::vector<std::int16_t> window;     ///< The frames read from the source and not yet passed.
  double position = 0;                  ///< In the clip's frames, from the first in the window.
  float gain = 0;                       ///< The volume that the last buffer ended on.
  bool begun = false;
  bool drained = false;  ///< The source has nothing more to give.
  bool paused = false;
  bool stopped = false;
  bool ended = false;

  void AddTo(std::span<float> sum, bool suspended) {
    const bool resting = suspended || paused || stopped;
    const float target = resting ? 0 : settings.volume;
    // A sound that has not begun starts at its full volume, to keep its attack.
    if (!begun) gain = target;
    if (clip->ready && !(resting && gain == 0)) {
      begun = true;
      Resample(sum, target);
    }
    gain = target;
    ended = ended || stopped;
  }

  void Resample(std::span<float> sum, float target) {
    if (!source) source = clip->Open(settings.loop);
    const float glide = (target - gain) * Channels / static_cast<float>(sum.size());
    for (std::size_t out = 0; out < sum.size(); out += Channels) {
      if (!Reach(0)) {
        ended = true;
        return;
      }
      const bool more = Reach(1);
      const auto frame = static_cast<std::size_t>(position);
      const std::size_t next = more ? frame + 1 : frame;
      const auto between = static_cast<float>(position - static_cast<double>(frame));
      for (int c = 0; c < Channels; ++c) {
        const float from = window[frame * Channels + c];
        const float to = window[next * Channels + c];
        sum[out + c] += gain * (from + (to - from) * between);
      }
      gain += glide;
      position += settings.pitch;
    }
  }

  /// Makes the window hold the frame `ahead` of the current one; false when the clip ends before it. A loop reads on
  /// from the first frame, so that its end blends into its start.
  bool Reach(std::size_t ahead) {
    constexpr std::size_t BlockFrames = 1024;
    while (static_cast<std::size_t>(position) + ahead >= window.size() / Channels) {
      if (drained) return false;
      const auto passed = static_cast<std::size_t>(position);
      window.erase(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(passed * Channels));
      position -= static_cast<double>(passed);
      const std::size_t kept = window.size();
      window.resize(kept + BlockFrames * Channels);
      const auto block = std::span{window}.subspan(kept);
      std::size_t read = source->Read(block);
      if (read == 0 && settings.loop) {
        source->Rewind();
        read = source->Read(block);
      }
      window.resize(kept + read);
      drained = read == 0;
    }
    return true;
  }
};

class Mixer::TrackVoice final : public Voice {
 public:
  TrackVoice(std::mutex& mutex, std::shared_ptr<Track> track) : mutex(mutex), track(std::move(track)) {}

  ~TrackVoice() override {
    const std::scoped_lock lock(mutex);
    track->stopped = true;
  }

  void Adjust(VoiceSettings settings) override {
    const std::scoped_lock lock(mutex);
    track->settings = Sane(settings);
  }

  void SetPaused(bool paused) override {
    const std::scoped_lock lock(mutex);
    track->paused = paused;
  }

  bool IsPlaying() const override {
    const std::scoped_lock lock(mutex);
    return !track->paused && !track->ended;
  }

 private:
  std::mutex& mutex;
  std::shared_ptr<Track> track;
};

std::unique_ptr<Voice> Mixer::Play(std::shared_ptr<const MixerClip> clip, VoiceSettings settings) {
  auto track = std::make_shared<Track>(Track{.clip = std::move(clip), .settings = Sane(settings)});
  // Opened here rather than on the sound's thread, which must never wait; a clip still being read opens there later.
  if (track->clip->ready) track->source = track->clip->Open(track->settings.loop);
  const std::scoped_lock lock(mutex);
  tracks.push_back(track);
  return std::make_unique<TrackVoice>(mutex, std::move(track));
}

void Mixer::Render(std::span<std::int16_t> output) {
  sum.assign(output.size(), 0);
  {
    const std::scoped_lock lock(mutex);
    for (const auto& track : tracks) track->AddTo(sum, suspended);
    std::erase_if(tracks, [](const auto& track) { return track->ended; });
  }
  std::ranges::transform(sum, output.begin(), Limit);
}

}  // namespace radever::platform
