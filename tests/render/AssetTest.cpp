/*
 * Loads assets by address and type, registers a rival sprite under a used address, feeds malformed
 * indexes to the atlas, and follows one audio source down to the device's speaker. The lookups
 * share the current catalogue and the failure count, so the deliberate miss comes last.
 */
#include "engine/assets/Catalogue.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Failures.h"
#include "render/RenderTest.h"

namespace radever {
namespace {

using AssetTest = RenderTest;

TEST_F(AssetTest, AnAddressIsKnownOnlyForItsTypeAndWhatIsRegisteredComesFirst) {
  Catalogue& catalogue = Catalogue::Current();
  EXPECT_EQ(catalogue.Load<TextAsset>("Assets/Config/Json/datatable_levelconfigtable.json").name,
            "datatable_levelconfigtable");
  EXPECT_EQ(catalogue.Load<AudioClip>("win"), catalogue.Load<AudioClip>("win"));
  // The name belongs to a text asset, so asking for a sprite finds nothing, and this adds no
  // failure to the count below.
  EXPECT_FALSE(catalogue.TryLoad<Sprite>("datatable_levelconfigtable"));
  EXPECT_NE(LoadSprite("white"), Sprite{});

  const Sprite own = Plain();
  catalogue.Add("white", own);
  EXPECT_EQ(catalogue.Locate<Sprite>("white").size(), 2);
  EXPECT_EQ(LoadSprite("white"), own);
  EXPECT_EQ(Failures::Count(), 0);

  EXPECT_FALSE(LoadSprite("nothing"));
  EXPECT_TRUE(log.Contains("nothing"));
  ExpectFailures(1);
}

TEST(SpriteAtlasTest, RefusesAMalformedIndex) {
  for (const std::string_view index :
       {"", "[]", R"({"pages": [], "sprites": {"a": {"page": 0, "rect": [0, 0, 1, 1]}}})",
        R"({"pages": ["p"], "sprites": {"a": {"page": 0, "rect": [0, 0, 0, 1]}}})",
        R"({"pages": ["p"], "sprites": {"a": {"page": -1, "rect": [0, 0, 1, 1]}}})",
        R"({"pages": ["p"], "sprites": {"a": {"page": 0, "rect": [0]}}})",
        R"({"pages": ["p"], "pageSizes": [], "sprites": {}})",
        R"({"pages": ["p"], "pageSizes": [[0, 4]], "sprites": {}})"}) {
    // The page loader returns null and throws nothing itself, so the exception has to come from
    // reading the index, such as page 0 where no pages are listed.
    EXPECT_THROW(SpriteAtlas(index, [](const std::string&, SpriteAtlas::PageSize) { return nullptr; }), std::exception)
        << index;
  }
}

TEST_F(AssetTest, ASourceResumesAfterAPauseAndFallsSilentWithItsNode) {
  auto& source = Instantiate<AudioSource>(Draft{}.With<AudioSource>());
  source.Play();
  EXPECT_FALSE(source.IsPlaying());

  source.SetClip(Catalogue::Current().Load<AudioClip>("win"));
  source.Play();
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  source.SetVolume(0.4f);
  // The second Play resumes the paused sound: one entry, not two, and the later volume reaches it.
  ASSERT_EQ(device.Speaker().Played().size(), 1);
  EXPECT_EQ(device.Speaker().Playing().at(0).settings.volume, 0.4f);

  source.SetActive(false);
  EXPECT_TRUE(device.Speaker().Playing().empty());
}

}  // namespace
}  // namespace radever
