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

}  // namespace

struct Mixer::Track {
  std::shared_ptr<const PcmClip> clip;
  VoiceSettings settings;
  double position = 0;  ///< In frames.
  float gain = 0;       ///< The volume that the last buffer ended on.
  bool paused = false;
  bool stopped = false;
  bool ended = false;

  void AddTo(std::span<float> sum, bool suspended) {
    const bool resting = suspended || paused || stopped;
    const float target = resting ? 0 : settings.volume;
    // A sound that has not begun starts at its full volume, to keep its attack.
    if (position == 0) gain = target;
    if (clip->ready && !(resting && gain == 0)) Resample(sum, target);
    gain = target;
    ended = ended || stopped;
  }

  void Resample(std::span<float> sum, float target) {
    const std::size_t length = clip->samples.size() / Channels;
    const float glide = (target - gain) * Channels / static_cast<float>(sum.size());
    for (std::size_t out = 0; out < sum.size(); out += Channels) {
      if (position >= static_cast<double>(length)) {
        ended = !settings.loop || length == 0;
        if (ended) return;
        position = std::fmod(position, length);
      }
      const auto frame = static_cast<std::size_t>(position);
      const std::size_t next = frame + 1 < length ? frame + 1 : (settings.loop ? 0 : frame);
      const auto between = static_cast<float>(position - static_cast<double>(frame));
      for (int c = 0; c < Channels; ++c) {
        const float from = clip->samples[frame * Channels + c];
        const float to = clip->samples[next * Channels + c];
        sum[out + c] += gain * (from + (to - from) * between);
      }
      gain += glide;
      position += settings.pitch;
    }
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

std::unique_ptr<Voice> Mixer::Play(std::shared_ptr<const PcmClip> clip, VoiceSettings settings) {
  auto track = std::make_shared<Track>(Track{.clip = std::move(clip), .settings = Sane(settings)});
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
