/*
 * Checks which music and effects are sounding after mode changes, overlapping requests and flips
 * of the sound settings. Heard turns what the test device's speaker is playing into short strings
 * of clip and volume, and the tests compare these at chosen moments of simulated time.
 */
#include "board/BoardEvents.h"
#include "engine/assets/Catalogue.h"
#include "player/ServicesTest.h"
#include "player/audio/IAudioService.h"
#include "player/data/ISettingsDataService.h"

namespace radever {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Audio : public ServicesTest {
 protected:
  /// Such as "bgm 0.4".
  std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    for (const auto& sound : device.Speaker().Playing()) {
      heard.push_back(
          fmt::format("{} {:.1f}", std::filesystem::path{sound.name}.stem().string(), sound.settings.volume));
    }
    return heard;
  }

  IAudioService& audio = GetService<IAudioService>();
  BindableProperty<bool>& music = GetService<ISettingsDataService>().Music();
};

TEST_F(Audio, EveryKeyHasAClip) {
  for (int key = 0; key < AudioKeyCount; ++key) {
    EXPECT_TRUE(Catalogue::Current().TryLoad<AudioClip>(NameOf(static_cast<AudioKey>(key)))) << key;
  }
}

TEST_F(Audio, AModeFadesTheMusicOutAndBringsItsOwn) {
  SendEvent(GameStartEvent{.mode = GameMode::Hard});
  audio.ChangeBgm(AudioKey::bgm).Forget();
  Seconds(0.5);
  EXPECT_THAT(Heard(), ElementsAre("bgm 0.4"));

  SendEvent(GameStartEvent{.mode = GameMode::Daily});
  // Halfway through a fade of one second the volume has dropped from 0.4 to 0.2. The new clip
  // starts only when the old one has faded out, so just one is heard at a time.
  Seconds(0.5);
  EXPECT_THAT(Heard(), ElementsAre("bgm 0.2"));
  Seconds(0.6);
  EXPECT_THAT(Heard(), ElementsAre("bgm_dc 1.0"));

  music.SetValue(false);
  SendEvent(GameStartEvent{.mode = GameMode::Score});
  Seconds(1.1);
  EXPECT_THAT(Heard(), IsEmpty());
  // The mode changed while music was off, yet its request was kept: switching on starts the new
  // clip at once, not the one heard before.
  music.SetValue(true);
  EXPECT_THAT(Heard(), ElementsAre("bgm_tt 0.4"));
}

TEST_F(Audio, TheLastRequestDuringAFadeWins) {
  audio.ChangeBgm(AudioKey::bgm_dc).Forget();
  Seconds(0.5);
  // This arrives while a change may still be under way, and the final clip must be the one asked
  // for last. In the second half the switch goes off in mid-fade, and the end of the fade must not
  // start the music after all.
  audio.ChangeBgm(AudioKey::bgm).Forget();
  Seconds(2);
  EXPECT_THAT(Heard(), ElementsAre("bgm 1.0"));

  audio.ChangeBgm(AudioKey::bgm_tt).Forget();
  Seconds(0.5);
  music.SetValue(false);
  Seconds(2);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Audio, AnEleventhEffectTakesTheFirstSourceAndTheSwitchStopsOnlyNewOnes) {
  // Keeps music out of Heard, so that its entries are effects alone.
  music.SetValue(false);
  audio.PlaySfx(AudioKey::win);
  // There are ten sources. The win sound holds the first and nine dings fill the rest, so the
  // tenth ding takes over the first and cuts the win sound off.
  for (int effect = 0; effect < 10; ++effect) audio.PlaySfx(AudioKey::ding, 0.5f);
  GetService<ISettingsDataService>().Sound().SetValue(false);
  audio.PlaySfx(AudioKey::bomb);
  EXPECT_EQ(Heard(), std::vector<std::string>(10, "ding 0.5"));

  // Stops one source playing that clip, not all ten.
  audio.StopSfx(AudioKey::ding);
  EXPECT_EQ(Heard().size(), 9u);
}

}  // namespace

}  // namespace radever
