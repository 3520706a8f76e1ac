#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/Speaker.h"

namespace radever::platform {

/// The speaker of a machine without sound. It decodes nothing, takes every clip to last a second, and remembers the
/// latest sounds that it was asked to play.
class SilentSpeaker final : public Speaker {
 public:
  struct Sound {
    std::string name;
    VoiceSettings settings;  ///< As last adjusted.
    double endTime = 0;
    bool paused = false;
    bool stopped = false;
  };

  explicit SilentSpeaker(const Clock& clock) : clock(clock) {}

  /// Oldest first.
  std::vector<Sound> Played() const;
  /// Those of Played that would be heard now.
  std::vector<Sound> Playing() const;
  int TimesPlayed(std::string_view name) const;

  std::shared_ptr<SoundClip> Load(std::string name, std::string file) override;
  std::unique_ptr<Voice> Play(std::shared_ptr<SoundClip> clip, VoiceSettings settings) override;

 private:
  const Clock& clock;
  std::deque<std::shared_ptr<Sound>> history;
};

}  // namespace radever::platform
