#include "player/audio/AudioService.h"

#include "board/BoardEvents.h"
#include "engine/audio/AudioSource.h"
#include "framework/assets/IAssetService.h"
#include "player/data/ISettingsDataService.h"
#include "ui/panels/IUIService.h"
#include "ui/panels/PopUIPanel.h"

namespace radever {

namespace {

// Music that starts by itself stays in the background; a track that a mode brings in makes an entrance.
constexpr float BackgroundVolume = 0.4f;
constexpr float EntranceVolume = 1;
constexpr float FadeSeconds = 1;

}  // namespace

void AudioService::Init() {
  AbstractAudioKit::Init();
  settings->Music().RegisterAndInvoke(this, &AudioService::SetBgm);
  GetService<IUIService>().OnShow.Add(this, &AudioService::OnShow);
  RegisterEvent(this, &AudioService::OnGameStart);
}

void AudioService::DeInit() {
  GetService<IUIService>().OnShow.Remove(this, &AudioService::OnShow);
  UnRegisterEvent(this, &AudioService::OnGameStart);
}

void AudioService::PlaySfx(AudioKey key, float volume, float pitch) {
  PlaySfx(NameOf(key), [=](AudioSource& source) {
    source.SetVolume(volume);
    source.SetPitch(pitch);
  });
}

void AudioService::StopSfx(AudioKey key) { StopSfx(GetClip(NameOf(key))); }

Task<> AudioService::ChangeBgm(AudioKey key) {
  currentBgm = key;
  if (!settings->Music().Value()) co_return;
  // A fade that is under way serves this request too: it starts whichever track is current when it ends.
  if (!fadeOut.IsActive() && bgm->Clip() != GetClip(NameOf(key))) {
    fadeOut = tween::Value(*bgm, BackgroundVolume, 0.f, FadeSeconds, [this](float volume) { bgm->SetVolume(volume); })
                  .SetEase(Ease::Linear)
                  .OnComplete([this] { PlayCurrentBgm(EntranceVolume); });
  }
  co_await fadeOut;
}

IAssetLoader& AudioService::Loader() const { return GetService<IAssetService>(); }

bool AudioService::SfxEnabled() const { return settings->Sound().Value(); }

void AudioService::SetBgm(bool on) {
  fadeOut.Kill();
  on ? PlayCurrentBgm(BackgroundVolume) : StopBgm();
}

void AudioService::PlayCurrentBgm(float volume) {
  StopBgm();
  PlayBgm(NameOf(currentBgm), [volume](AudioSource& source) { source.SetVolume(volume); });
}

void AudioService::OnGameStart(const GameStartEvent& event) {
  if (event.mode == GameMode::Daily) ChangeBgm(AudioKey::bgm_dc).Forget();
  if (IsTourMode(event.mode)) ChangeBgm(AudioKey::bgm_tt).Forget();
}

void AudioService::OnShow(AbstractUIPanel& panel) {
  // The review prompt comes uninvited, so it comes quietly.
  if (IsPanelOf<PopUIPanel>(panel) && panel.ClassName() != "UIReview") PlaySfx(AudioKey::panel_pop);
}

}  // namespace radever
