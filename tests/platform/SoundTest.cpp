#include <gmock/gmock.h>

#include <thread>

#include "platform/Log.h"
#include "platform/desktop/LocalFiles.h"
#include "platform/desktop/SdlSpeaker.h"

namespace radever::platform {
namespace {

using testing::Each;
using testing::ElementsAre;

struct MixerTest : testing::Test {
  static std::shared_ptr<PcmClip> Clip(std::initializer_list<std::int16_t> levels) {
    auto clip = std::make_shared<PcmClip>();
    for (const std::int16_t level : levels) clip->samples.insert(clip->samples.end(), Mixer::Channels, level);
    clip->ready = true;
    return clip;
  }

  /// The left channel of the next four frames.
  std::vector<int> Render() {
    std::array<std::int16_t, 4 * Mixer::Channels> output{};
    mixer.Render(output);
    return {output[0], output[2], output[4], output[6]};
  }

  Mixer mixer;
};

TEST_F(MixerTest, AVoiceWaitsForItsClipPlaysAtItsPitchAndEnds) {
  const auto clip = Clip({400, 800, 1200});
  clip->ready = false;
  const auto voice = mixer.Play(clip, {.volume = 0.5f, .pitch = 0.5f});
  EXPECT_THAT(Render(), Each(0));
  clip->ready = true;
  EXPECT_THAT(Render(), ElementsAre(200, 300, 400, 500));
  EXPECT_TRUE(voice->IsPlaying());
  EXPECT_THAT(Render(), ElementsAre(600, 600, 0, 0));
  EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(MixerTest, ALoopHasNoGapAndPausesAndStopsGlide) {
  auto voice = mixer.Play(Clip({800, 800, 800}), {.loop = true});
  EXPECT_THAT(Render(), Each(800));
  mixer.SetSuspended(true);
  EXPECT_THAT(Render(), ElementsAre(800, 600, 400, 200));
  EXPECT_THAT(Render(), Each(0));
  mixer.SetSuspended(false);
  EXPECT_THAT(Render(), ElementsAre(0, 200, 400, 600));
  voice.reset();
  EXPECT_THAT(Render(), ElementsAre(800, 600, 400, 200));
  EXPECT_THAT(Render(), Each(0));
}

TEST_F(MixerTest, ManyLoudVoicesNeverWrapAround) {
  std::vector<std::unique_ptr<Voice>> voices;
  for (int i = 0; i < 10; ++i) voices.push_back(mixer.Play(Clip({30'000, -30'000}), {}));
  EXPECT_THAT(Render(), ElementsAre(32'767, -32'767, 0, 0));
}

TEST(SdlSpeaker, PlaysARealSoundToItsEndAndADamagedOneNotAtAll) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Log::Capture log;
  SdlSpeaker speaker;
  const auto click = speaker.Load("click", *ReadFile(PackedAssetFolder() / "sounds/btn_click.ogg"));
  const auto voice = speaker.Play(click, {});
  const auto broken = speaker.Play(speaker.Load("broken", "OggS, but no further"), {.loop = true});
  while (voice->IsPlaying() || broken->IsPlaying()) std::this_thread::sleep_for(std::chrono::milliseconds{5});

  EXPECT_GT(std::ranges::max(static_cast<PcmClip&>(*click).samples), 1'000);
  EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("broken")));
}

}  // namespace
}  // namespace radever::platform
