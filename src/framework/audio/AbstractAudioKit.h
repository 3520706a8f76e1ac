#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Tracked.h"
#include "framework/audio/IAudioKit.h"

namespace radever {

class IAssetLoader;
class Node;

/// One looping source for music, a small pool of sources for effects, and the clips they have played.
class AbstractAudioKit : public virtual IAudioKit {
 public:
  void PlaySfx(std::string_view key, const BeforePlay& beforePlay = {}) override;
  void StopSfx(const AudioClip& clip) override;
  void PlayBgm(std::string_view key, const BeforePlay& beforePlay = {}) override;
  void PauseBgm() override;
  void StopBgm() override;

  /// A missing clip is reported once and plays nothing.
  AudioClip GetClip(std::string_view key);
  /// Drops the effect sources and the cached clips.
  void Clear();

 protected:
  /// Creates the node that carries the sources for the rest of the run.
  virtual void Init();
  /// One effect more than this takes the first source over.
  virtual int MaxSfx() const = 0;
  virtual IAssetLoader& Loader() const = 0;
  virtual bool SfxEnabled() const = 0;
  /// The address of a key's clip.
  virtual std::string GetKey(std::string_view key) const { return std::string{key}; }

  Ref<AudioSource> bgm;

 private:
  AudioSource& FreeSfxSource();
  void PlayOn(AudioSource& source, std::string_view key, const BeforePlay& beforePlay);

  Ref<Node> gameObject;
  std::vector<Ref<AudioSource>> sfxSources;
  std::map<std::string, AudioClip> clipCache;
};

}  // namespace radever
