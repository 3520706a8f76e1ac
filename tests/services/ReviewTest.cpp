/*
 * Checks where a star rating leads: five stars go to the store's own review flow, or to its page
 * if that flow fails, and three stars to a feedback mail that leaves the player unrated.
 */
#include "screens/review/UIReview.h"
#include "services/AdsTest.h"

namespace radever {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class ReviewTest : public AdsTest {
 protected:
  void Open() {
    Start();
    UI().ShowUI<UIReview>();
    AwaitPanel("UIReview");
  }

  bool Closes() {
    // The panel can be gone while input is still locked, so both are awaited.
    return RunUntil([&] { return TopPanel().empty() && !UI().IsLockInput(); });
  }
};

TEST_F(ReviewTest, FiveStarsOpenTheStorePageUnlessTheStoresOwnFlowWorks) {
  struct Case {
    const char *requestError, *launchError;
    size_t pagesOpened;
  };
  for (const auto& [requestError, launchError, pagesOpened] :
       {Case{"Offline", "", 1}, {"", "Broken", 1}, {"", "", 0}}) {
    Device().Reviews().requestError = requestError;
    Device().Reviews().launchError = launchError;
    // The case before left the player rated, and the store outlives Stop.
    Store().SetInt("HasRating", 0);
    Open();
    Tap("btnStar5");
    EXPECT_TRUE(Closes());
    EXPECT_EQ(Device().Window().openedUrls.size(), pagesOpened);
    EXPECT_TRUE(UIReview::Reviewed());
    Stop();
  }
}

TEST_F(ReviewTest, FewerStarsOfferAFeedbackMailAndLeaveThePlayerUnrated) {
  Open();
  // No button may be there after 1.2 seconds, and after 1.9 the feedback button must still be
  // missing; it follows a low rating.
  Seconds(1.2);
  EXPECT_THAT(Buttons(), IsEmpty());
  Seconds(0.7);
  EXPECT_THAT(Buttons(), Not(Contains("feedBackBtn")));
  Tap("btnStar3");
  Tap("feedBackBtn");
  EXPECT_TRUE(Closes());
  EXPECT_THAT(Device().Window().openedUrls, ElementsAre(StartsWith("mailto:")));
  EXPECT_FALSE(UIReview::Reviewed());
}

}  // namespace
}  // namespace radever
