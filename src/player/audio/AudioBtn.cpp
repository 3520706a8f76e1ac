/*
 * Hooks the click at creation and looks up the audio service at each click.
 */
#include "player/audio/AudioBtn.h"

#include "engine/toolkit/Button.h"
#include "player/audio/IAudioService.h"

namespace radever {

void AudioBtn::OnCreate() {
  GetNode().Require<Button>().onClick.Add(this, [this] { GetService<IAudioService>().PlaySfx(key); });
}

}  // namespace radever
