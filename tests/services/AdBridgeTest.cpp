/*
 * Checks how the ad service talks to the Java ad SDK: which calls it makes, on which thread, and
 * what happens when the SDK is slow, silent or throwing. Java() records the calls and can make a
 * method fail or stay silent, while Sdk() plays the SDK's side. Such disturbances of the start-up
 * are set before the game starts.
 */
#include "services/AdsTest.h"
#include "services/ads/bridge/KeEventReporter.h"

namespace radever {
namespace {

using testing::ElementsAreArray;
using testing::SizeIs;

class AdBridgeTest : public AdsTest {
 protected:
  /// The SDK's methods that were called on a thread, in order.
  std::vector<std::string> CallsOn(std::string_view thread) {
    std::vector<std::string> methods;
    for (const auto& call : Java().Calls()) {
      // The class filter keeps Java calls outside the SDK's package, such as the platform's own,
      // out of the list.
      if (call.thread == thread && call.className.starts_with("com.utility")) methods.push_back(call.method);
    }
    return methods;
  }

  // Counts one frame per check at 60 frames a second, so 180 checks give 3.0. Time runs from this
  // call, not from the start of the game.
  double SecondsUntil(std::string_view method) {
    int frames = 0;
    EXPECT_TRUE(RunUntil([&] { return ++frames, !Java().Calls(method).empty(); }));
    return frames / 60.0;
  }
};

// Each list must match exactly, in order and number, so an added or repeated SDK call needs a
// change here. Order is checked within a thread only, not between threads.
TEST_F(AdBridgeTest, StartsTheSdkInOrderAndOnTheRightThreads) {
  StartAndSettle();
  EXPECT_THAT(CallsOn("main"),
              ElementsAreArray({"getInstance", "addTestDevices", "addTestDevices", "addTestDevices", "addTestDevices",
                                "initialize", "enableAttributionReport", "<init>", "enableAnalyticsReport",
                                "getConfigCenter", "setOnConfigCenterUpdateListener", "checkConfigUD",
                                "setPreferedBannerSize", "setVisibility", "setPosition", "load", "load"}));
  EXPECT_THAT(CallsOn("ui"), ElementsAreArray({"setMediationInitListener", "onCreate", "getInterstitialAd", "<init>",
                                               "getUniNativeAd", "getOpenAd", "onStart", "onResume", "load",
                                               "loadRewardAd", "load", "onOritationChange", "setPosition"}));
  EXPECT_EQ(CallsOn("sdk").front(), "onMediationInitialized");
}

TEST_F(AdBridgeTest, HandsOverTheLocalConfigurationByteForByte) {
  Start();
  // Compared as a string and not as parsed JSON, so the order of keys and the absence of spaces
  // count too. The literals join without anything between them.
  EXPECT_EQ(
      std::get<std::string>(Java().Calls("initialize").at(0).args.at(2)),
      R"({"ad":{"banner":{"type":"priority","ad":[{"type":"max","id":"3e7b1f0c9a4d26e5","valid":"30"},)"
      R"({"type":"google","id":"ca-app-pub-4172630958214406/2093815547","valid":"30"}]},)"
      R"("inter":{"type":"priority","ad":[{"type":"max","id":"d2a9e4f71c08b35e"},)"
      R"({"type":"google","id":"ca-app-pub-4172630958214406/7731902518"}]},)"
      R"("_rewarded":{"type":"priority","ad":[{"type":"max","id":"07c3b5e9d1f24a6b"},)"
      R"({"type":"google","id":"ca-app-pub-4172630958214406/1620487739"}]},)"
      R"("open":{"type":"priority","ad":[{"type":"max","id":"9b1e6c3a0d5f782c"},)"
      R"({"type":"google","id":"ca-app-pub-4172630958214406/5308129974"}]},)"
      R"("_config":[{"type":"max_aps","appid":"3a9c5e17-6b2f-4d08-9e41-27f0c6d8b5a3",)"
      R"("banenrad":"b84f1d2e-93a7-4c5b-8f02-5e6a1c7d9b40","leaderad":"0c5e7a92-4f1b-4e8d-a6c3-91d2b7f4e058",)"
      R"("interad":"e2b6d05a-7c3f-4a19-b8e4-6f0a3d1c52b7","rewardad":"5d1f3b8c-2e6a-4f07-9c4d-8a3e7b0f16c2"}]}})");
}

// Here the notice arrives while the mediation never reports back, so creation begins on the SDK's
// thread instead of the main one.
TEST_F(AdBridgeTest, TheConfigurationCentresNoticeCreatesTheAdsAtOnceAndOnlyOnce) {
  Sdk().AnnounceConfigUpdate();
  Java().MakeSilent("onMediationInitialized");
  Start();
  // Longer than the two waits of three seconds together, so a late second creation would show up.
  // The creation is indeed entered twice, but onCreate is called once.
  Seconds(7);
  EXPECT_EQ(Java().Calls("setPreferedBannerSize").at(0).thread, "sdk");
  EXPECT_EQ(log.Count("Enter initialAdManager"), 2);
  EXPECT_THAT(Java().Calls("onCreate"), SizeIs(1));
}

// With both answers withheld, the start-up proceeds on its time limits alone.
TEST_F(AdBridgeTest, ASilentSdkIsWaitedForThreeSecondsTwice) {
  Sdk().AnnounceConfigUpdate();
  Java().MakeSilent("onConfigCenterUpdated");
  Java().MakeSilent("onMediationInitialized");
  Start();
  // Without a cool-down in the way, the interstitial's answer is AdNotLoaded and not
  // AdCoolingDown.
  Ads().SetCoolDown(0);
  EXPECT_EQ(Ads().ShowInterstitialADAsync({}, {}, {}).Result(), AdFlowResult::AdNotLoaded);
  EXPECT_EQ(Ads().ShowRwdADAsync({}, {}).Result(), AdFlowResult::AdNotLoaded);
  EXPECT_EQ(log.Count("initial error"), 1);

  EXPECT_NEAR(SecondsUntil("onCreate"), 3, 0.1);
  // The second wait is counted from the end of the first, so rewarded ads begin to load about six
  // seconds after the start.
  EXPECT_NEAR(SecondsUntil("loadRewardAd"), 3, 0.1);
  Frames();
  EXPECT_TRUE(Ads().IsRewardLoaded());
}

// Each round is a start of its own with one more method throwing. The request must then answer
// with a plain result, since an exception held by the flow would come out of Result().
TEST_F(AdBridgeTest, TheGameGoesOnWhicheverStartUpCallThrows) {
  for (const char* method : {"getInstance", "initialize", "setPreferedBannerSize", "getInterstitialAd", "load"}) {
    SCOPED_TRACE(method);
    Java().MakeFail(method);
    StartAndSettle();
    Ads().SetCoolDown(0);
    EXPECT_EQ(Ads().ShowInterstitialADAsync({}, {}, {}).Result(), AdFlowResult::AdNotLoaded);
    Stop();
  }
}

TEST_F(AdBridgeTest, AStuckUiThreadDoesNotFreezeTheGame) {
  StartAndSettle();
  Java().MakeSilent("runOnUiThread");
  // The result is read without running a frame, so the refusal has to come at once instead of
  // waiting for the UI thread. After Heal the loaded ad is still there.
  EXPECT_EQ(Ads().ShowRwdADAsync({}, {}).Result(), AdFlowResult::AdNotLoaded);
  Java().Heal();
  EXPECT_TRUE(Ads().IsRewardLoaded());
}

TEST_F(AdBridgeTest, ReportsAnEventThroughTheSdk) {
  Start();
  KeEventReporter::LogEvent("opened", {{"level", 3}, {"mode", std::string{"hard"}}});
  // One put for each of the two parameters, then a single call that sends the event.
  EXPECT_THAT(Java().Calls("put"), SizeIs(2));
  EXPECT_THAT(Java().Calls("logEventInJsonType"), SizeIs(1));
}

}  // namespace
}  // namespace radever
