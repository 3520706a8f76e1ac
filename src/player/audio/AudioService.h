#pragma once

#include "engine/tween/Tween.h"
#include "framework/audio/AbstractAudioKit.h"
#include "player/audio/IAudioService.h"

namespace radever {

class AbstractUIPanel;
class ISettingsDataService;
struct GameStartEvent;

/// Plays what it is asked to, and by itself the music of each game mode and the pop of each pop-up.
class AudioService : public AbstractAudioKit, public AbstractService, public IAudioService {
 public:
  using AbstractAudioKit::PlaySfx;
  using AbstractAudioKit::StopSfx;

  void Init() override;
  void DeInit() override;

  void PlaySfx(AudioKey key, float volume = 1, float pitch = 1) override;
  void StopSfx(AudioKey key) override;
  Task<> ChangeBgm(AudioKey key) override;

 private:
  int MaxSfx() const override { return 10; }
  IAssetLoader& Loader() const override;
  bool SfxEnabled() const override;

  void SetBgm(bool on);
  void PlayCurrentBgm(float volume);
  void OnGameStart(const GameStartEvent& event);
  void OnShow(AbstractUIPanel& panel);

  ServiceRef<ISettingsDataService> settings{this};
  AudioKey currentBgm = AudioKey::bgm;
  Tween fadeOut;
};

}  // namespace radever
