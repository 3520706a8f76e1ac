#pragma once

#include "framework/GameComponent.h"
#include "player/audio/AudioKey.h"

namespace radever {

/// Plays a sound when its node's button is clicked.
class AudioBtn : public GameComponent {
 public:
  explicit AudioBtn(AudioKey key = AudioKey::btn_click) : key(key) {}

 private:
  void OnCreate() override;

  AudioKey key;
};

}  // namespace radever
