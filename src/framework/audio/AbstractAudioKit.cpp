/*
 * Plays music on one looping source and effects on a pool that grows on demand up to MaxSfx. Both
 * go through PlayOn, which takes the clip from the cache, lets the caller adjust the source and
 * then starts it. Init must run first, as it makes the node that carries the sources.
 */
#include "framework/audio/AbstractAudioKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "framework/assets/IAssetLoader.h"

namespace radever {

void AbstractAudioKit::Init() {
  gameObject = Scene::CreateNode("AudioKit");
  gameObject->KeepAcrossScenes();
  bgm = gameObject->Add<AudioSource>();
  bgm->SetLoop(true);
}

void AbstractAudioKit::PlaySfx(std::string_view key, const BeforePlay& beforePlay) {
  if (SfxEnabled()) PlayOn(FreeSfxSource(), key, beforePlay);
}

void AbstractAudioKit::StopSfx(const AudioClip& clip) {
  const auto playing = std::ranges::find_if(
      sfxSources, [&](const Ref<AudioSource>& source) { return source->Clip() == clip && source->IsPlaying(); });
  if (playing != sfxSources.end()) (*playing)->Stop();
}

void AbstractAudioKit::PlayBgm(std::string_view key, const BeforePlay& beforePlay) { PlayOn(*bgm, key, beforePlay); }

void AbstractAudioKit::PauseBgm() { bgm->Pause(); }

void AbstractAudioKit::StopBgm() { bgm->Stop(); }

AudioClip AbstractAudioKit::GetClip(std::string_view key) {
  // The entry is made before loading, so a clip that came back empty stays cached and is not asked
  // for again until Clear.
  const auto [entry, isNew] = clipCache.try_emplace(GetKey(key));
  if (isNew) entry->second = Loader().Load<AudioClip>(entry->first);
  return entry->second;
}

void AbstractAudioKit::Clear() {
  for (const auto& source : sfxSources) source->RemoveFromNode();
  sfxSources.clear();
  clipCache.clear();
}

AudioSource& AbstractAudioKit::FreeSfxSource() {
  for (const auto& source : sfxSources) {
    if (!source->IsPlaying()) return *source;
  }
  if (std::ssize(sfxSources) < MaxSfx()) return *sfxSources.emplace_back(gameObject->Add<AudioSource>());
  // The first source is the first created, not the one that has played longest. With a limit of 3
  // and three playing, a fourth effect cuts off source one.
  sfxSources.front()->Stop();
  return *sfxSources.front();
}

void AbstractAudioKit::PlayOn(AudioSource& source, std::string_view key, const BeforePlay& beforePlay) {
  source.SetClip(GetClip(key));
  if (beforePlay) beforePlay(source);
  source.Play();
}

}  // namespace radever
