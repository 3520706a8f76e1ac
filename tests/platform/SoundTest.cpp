#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include <thread>

#include "platform/Log.h"
#include "platform/desktop/LocalFiles.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/SdlSpeaker.h"
#include "platform/desktop/VorbisStream.h"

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
  // As long as music, so read as it plays.
  std::string longBroken = "OggS";
  longBroken.resize(std::size_t{512} * 1024);
  const auto brokenMusic = speaker.Play(speaker.Load("broken music", longBroken), {.loop = true});
  while (voice->IsPlaying() || broken->IsPlaying() || brokenMusic->IsPlaying()) {
    std::this_thread::sleep_for(std::chrono::milliseconds{5});
  }

  EXPECT_GT(std::ranges::max(static_cast<PcmClip&>(*click).samples), 1'000);
  EXPECT_THAT(log.Errors(),
              testing::UnorderedElementsAre(testing::HasSubstr("broken"), testing::HasSubstr("broken music")));
}

/// All of a stream, read in blocks of a size that no decoder would choose.
std::vector<std::int16_t> ReadAll(FrameSource& source) {
  std::vector<std::int16_t> samples;
  std::array<std::int16_t, 2 * 701> block{};
  while (const std::size_t read = source.Read(block))
    samples.insert(samples.end(), block.begin(), block.begin() + read);
  return samples;
}

/// What the mixer library decodes of a file, at the rate of the device that it has open.
std::vector<std::int16_t> DecodedWhole(const std::string& file) {
  const Owned<Mix_Chunk, Mix_FreeChunk> chunk(
      Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
  if (!chunk) {
    ADD_FAILURE() << Mix_GetError();
    return {};
  }
  const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  return {samples, samples + chunk->alen / sizeof(std::int16_t)};
}

void ExpectToStartAgain(FrameSource& source, std::span<const std::int16_t> samples) {
  source.Rewind();
  std::array<std::int16_t, 64> start{};
  ASSERT_EQ(source.Read(start), start.size());
  EXPECT_TRUE(std::ranges::equal(start, samples.first(start.size())));
}

TEST(VorbisStream, DecodesAsTheMixerLibraryDoesWholeAndStartsAgainOnRewind) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // At the files' own rate, the library converts nothing but mono to stereo.
  ASSERT_EQ(Mix_OpenAudioDevice(44'100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
  for (const char* name : {"sounds/btn_click.ogg", "sounds/bgm_dc.ogg"}) {
    SCOPED_TRACE(name);
    const auto file = *ReadFile(PackedAssetFolder() / name);
    const auto whole = DecodedWhole(file);
    const auto stream = VorbisStream::Open(file);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Rate(), 44'100);
    const auto samples = ReadAll(*stream);
    ASSERT_EQ(samples.size(), whole.size());
    int most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) most = std::max(most, std::abs(samples[i] - whole[i]));
    // The library's conversion of the mono file rounds by a step at most.
    EXPECT_LE(most, 1);
    EXPECT_GT(std::ranges::max(samples), 1'000);
    ExpectToStartAgain(*stream, samples);
  }
  Mix_CloseAudio();
  EXPECT_FALSE(VorbisStream::Open("OggS, but no further"));
  EXPECT_FALSE(VorbisStream::Open(""));
}

TEST(SdlSpeaker, DecodesEffectsAndStreamsMusicAsTheMixerLibraryWouldDecodeThemWhole) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::array names{"sounds/btn_click.ogg", "sounds/bgm_dc.ogg"};
  // The reference decodes to the rate of the device that it has open, and the driver opens one at a time.
  std::vector<std::vector<std::int16_t>> reference;
  ASSERT_EQ(Mix_OpenAudioDevice(Mixer::Rate, AUDIO_S16SYS, Mixer::Channels, 1024, nullptr, 0), 0) << Mix_GetError();
  for (const char* name : names) reference.push_back(DecodedWhole(*ReadFile(PackedAssetFolder() / name)));
  Mix_CloseAudio();

  SdlSpeaker speaker;
  for (std::size_t index = 0; index < names.size(); ++index) {
    SCOPED_TRACE(names[index]);
    const auto clip = speaker.Load(names[index], *ReadFile(PackedAssetFolder() / names[index]));
    const auto& whole = reference[index];

    auto& sound = static_cast<MixerClip&>(*clip);
    while (!sound.ready) std::this_thread::sleep_for(std::chrono::milliseconds{5});
    const auto source = sound.Open(false);
    const auto samples = ReadAll(*source);
    // Both resample a block at a time, and each block rounds its length and its phase its own way: over a whole tune
    // they drift apart by a few hundred frames. Compare the lengths, and the first second with the sound's level; the
    // two resamplers filter differently, most in the high notes of which a click is made.
    ASSERT_NEAR(static_cast<double>(samples.size()), static_cast<double>(whole.size()), whole.size() / 1000.0 + 64);
    double level = 0;
    double difference = 0;
    const std::size_t compared = std::min({samples.size(), whole.size(), std::size_t{Mixer::Rate} * Mixer::Channels});
    for (std::size_t i = 0; i < compared; ++i) {
      const double wanted = whole[i];
      const double off = samples[i] - wanted;
      level += wanted * wanted;
      difference += off * off;
    }
    EXPECT_GT(level, 0);
    EXPECT_LT(difference, level / 50);
    ExpectToStartAgain(*source, samples);
  }
}

TEST(SdlSpeaker, LoopingMusicRunsOnPastItsEndWithoutAPause) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSpeaker speaker;
  const auto clip = speaker.Load("music", *ReadFile(PackedAssetFolder() / "sounds/bgm_dc.ogg"));
  auto& music = static_cast<MixerClip&>(*clip);
  while (!music.ready) std::this_thread::sleep_for(std::chrono::milliseconds{5});
  const std::size_t length = ReadAll(*music.Open(false)).size();

  // Were the resampler flushed at the end and cleared at the start, the seam would be a short read and a silence.
  const auto looping = music.Open(true);
  std::array<std::int16_t, 2 * 701> block{};
  for (std::size_t read = 0; read < length + 4 * block.size();) {
    const std::size_t got = looping->Read(block);
    ASSERT_EQ(got, block.size()) << "after " << read << " of " << length;
    read += got;
  }
}

}  // namespace
}  // namespace radever::platform
