#include "screens/review/UIReview.h"
#include "services/AdsTest.h"
#include "services/ads/native/NativeAdObject.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class NativeAdTest : public AdsTest {
 protected:
  // The failing call has to be set before the game starts. Doubled braces come out as single ones
  // in the JSON. The caller gets the live screen and may deactivate or destroy it.
  Node& Place(std::string_view network = "Tapjoy", std::string_view fill = "all", const char* failing = nullptr) {
    SetSettings(fmt::format(R"({{"standInAds": "{}", "standInNetwork": "{}"}})", fill, network));
    if (failing) Java().MakeFail(failing);
    StartAndSettle();
    Node& screen = Instantiate(kit::PanelRoot("Screen").Child(NativeAdLayout()));
    screen.SetActive(true);
    Frames(8);
    return screen;
  }

  bool IsShown() { return !Sdk().Placeholders().empty(); }
};

TEST_F(NativeAdTest, OrdinaryPlayersGetNone) {
  Place("Organic");
  EXPECT_THAT(Java().Calls("getFirstValidAd"), IsEmpty());
}

TEST_F(NativeAdTest, TheSdksViewLiesOverThePlaceAndGivesWayToAPopUp) {
  Place();
  EXPECT_THAT(Texts(), Contains("Native ad"));
  EXPECT_THAT(Texts(), Contains("Ad"));
  const platform::Gpu::Area media = Sdk().Placeholders().at(0).area;
  EXPECT_NEAR(media.x, 94, 1);
  EXPECT_NEAR(media.y, 814, 1);
  EXPECT_NEAR(media.width, 292, 1);

  UI().ShowUI<UIReview>();
  AwaitPanel("UIReview");
  EXPECT_FALSE(IsShown());
  EXPECT_THAT(Texts(), Not(Contains("Native ad")));
  Tap("cancelBtn");
  EXPECT_TRUE(RunUntil([&] { return IsShown(); }, 1));
  // Still one call after the pop-up has closed: the view is hidden and shown again without being
  // filled anew.
  EXPECT_THAT(Java().Calls("populate"), SizeIs(1));
}

TEST_F(NativeAdTest, AnAdIsReleasedWhenItIsReplacedAndWhenItsPlaceGoes) {
  Node& screen = Place();
  Device().Window().SetFocused(false);
  Frames();
  screen.SetActive(false);
  Frames(8);
  EXPECT_THAT(Java().Calls("destroy"), SizeIs(1));
  EXPECT_FALSE(IsShown());

  screen.SetActive(true);
  Frames(8);
  // Both belong to the ad that has just come back, since none were left while the screen was
  // inactive.
  EXPECT_THAT(Sdk().Placeholders(), SizeIs(2));
  screen.Destroy();
  Frames(2);
  EXPECT_THAT(Java().Calls("removeView"), SizeIs(2));
  EXPECT_FALSE(IsShown());
}

TEST_F(NativeAdTest, ThePlaceMayGoWhileNoAdLoads) {
  Place("Tapjoy", "none").Destroy();
  Frames(4);
  // Once the place is gone this count must stand still; if it grew, something would still be
  // polling for an ad.
  const size_t asked = Java().Calls("isLoaded").size();
  Frames(4);
  EXPECT_THAT(Java().Calls("isLoaded"), SizeIs(asked));
}

TEST_F(NativeAdTest, AnAdThatFailsLeavesThePlaceEmpty) {
  Place("playio", "all", "getAdHeadline");
  EXPECT_FALSE(IsShown());
  EXPECT_THAT(Buttons(), IsEmpty());
}

}  // namespace
}  // namespace radever
