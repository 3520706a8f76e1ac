/*
 * Plays nothing and keeps records instead: Play stores a Sound, and whether it would be heard is
 * worked out from its flags and the clock when someone asks. The history and the voice share that
 * record, so what a voice changes shows in Played and Playing. The clock is held by reference and
 * must outlive the speaker and its voices.
 */
#include "platform/desktop/SilentSpeaker.h"

#include <algorithm>

namespace radever::platform {
namespace {

using Sound = SilentSpeaker::Sound;

constexpr double ClipSeconds = 1;
constexpr std::size_t HistoryLength = 4096;

struct NamedClip final : SoundClip {
  explicit NamedClip(std::string name) : name(std::move(name)) {}

  std::string name;
};

bool IsHeard(const Sound& sound, const Clock& clock) {
  // A sound begun at 10 is heard until just before 11; a looping one ignores its end time.
  return !sound.paused && !sound.stopped && (sound.settings.loop || clock.Monotonic() < sound.endTime);
}

class SilentVoice final : public Voice {
 public:
  SilentVoice(std::shared_ptr<Sound> sound, const Clock& clock) : sound(std::move(sound)), clock(clock) {}
  ~SilentVoice() override { sound->stopped = true; }

  void Adjust(VoiceSettings settings) override { sound->settings = settings; }
  void SetPaused(bool paused) override { sound->paused = paused; }
  bool IsPlaying() const override { return IsHeard(*sound, clock); }

 private:
  std::shared_ptr<Sound> sound;
  const Clock& clock;
};

}  // namespace

std::vector<Sound> SilentSpeaker::Played() const {
  std::vector<Sound> sounds;
  sounds.reserve(history.size());
  for (const auto& sound : history) sounds.push_back(*sound);
  return sounds;
}

std::vector<Sound> SilentSpeaker::Playing() const {
  std::vector<Sound> sounds = Played();
  std::erase_if(sounds, [this](const Sound& sound) { return !IsHeard(sound, clock); });
  return sounds;
}

int SilentSpeaker::TimesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count(history, name, &Sound::name));
}

std::shared_ptr<SoundClip> SilentSpeaker::Load(std::string name, std::string) {
  return std::make_shared<NamedClip>(std::move(name));
}

std::unique_ptr<Voice> SilentSpeaker::Play(std::shared_ptr<SoundClip> clip, VoiceSettings settings) {
  // The oldest record makes way, so TimesPlayed looks back over 4096 sounds at most. A voice still
  // holds its own record after that.
  if (history.size() == HistoryLength) history.pop_front();
  // The cast is unchecked, so the clip must come from this class's Load.
  history.push_back(std::make_shared<Sound>(Sound{
      .name = static_cast<NamedClip&>(*clip).name, .settings = settings, .endTime = clock.Monotonic() + ClipSeconds}));
  return std::make_unique<SilentVoice>(history.back(), clock);
}

}  // namespace radever::platform
