/*
 * Drives one voice of the device's speaker for a component. The setters store the settings for the
 * next Play and pass them to a voice that exists already.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/core/Math.h"

namespace radever {

void AudioSource::SetClip(AudioClip value) {
  // The old clip is compared with the new one, so setting the same clip again does not interrupt
  // it.
  if (std::exchange(clip, value) != value) Stop();
}

void AudioSource::SetVolume(float volume) {
  settings.volume = Clamp01(volume);
  Adjust();
}

void AudioSource::SetPitch(float pitch) {
  settings.pitch = pitch;
  Adjust();
}

void AudioSource::SetLoop(bool loop) {
  settings.loop = loop;
  Adjust();
}

void AudioSource::Play() {
  // While paused is true there is a voice: Pause sets the flag only on a playing one, and Stop
  // clears both.
  if (std::exchange(paused, false)) return voice->SetPaused(false);
  voice.reset();
  if (clip) voice = CurrentDevice().Speaker().Play(clip, settings);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  paused = true;
  voice->SetPaused(true);
}

void AudioSource::Stop() {
  voice.reset();
  paused = false;
}

void AudioSource::Adjust() {
  if (voice) voice->Adjust(settings);
}

}  // namespace radever
