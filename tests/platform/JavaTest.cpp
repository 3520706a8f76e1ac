/*
 * Checks the desktop device's Java bridge through tasks posted to the UI thread, calls that must
 * throw, and faults switched on by method name. The fixture posts a task and then runs frames, so
 * a test can read the atomic counter straight after.
 */
#include <atomic>

#include "support/EngineTest.h"

namespace radever::platform {
namespace {

using namespace std::chrono_literals;

struct JavaTest : EngineTest {
  void PostTask() {
    java.RunOnUiThread([this] { ++tasksRun; });
    Frames();
  }

  DesktopJava& java = device.Java();
  std::atomic<int> tasksRun = 0;
};

TEST_F(JavaTest, APostedTaskHasRunOnTheUiThreadByTheNextFrame) {
  PostTask();
  EXPECT_EQ(tasksRun, 1);
  EXPECT_EQ(java.Calls("runOnUiThread").at(0).thread, "main");
  EXPECT_EQ(java.Calls("run").at(0).thread, DesktopJava::UiThread);
}

TEST_F(JavaTest, WhatJavaCouldNotDoThrows) {
  const JavaObject activity = java.CurrentActivity();
  EXPECT_THROW(java.Class("no.Such"), JavaError);
  EXPECT_THROW(activity.Call("fly"), JavaError);
  EXPECT_THROW(activity.Call("getSystemService"), JavaError);
  EXPECT_THROW(activity.Call<int>("moveTaskToBack", true), JavaError);
  EXPECT_THROW(activity.Call<JavaObject>("getSystemService", "radio").Call("play"), JavaError);
}

TEST_F(JavaTest, ACallCanBeMadeToFailFallSilentOrHang) {
  java.MakeFail("run");
  PostTask();
  EXPECT_TRUE(log.Contains("run failed"));
  java.Heal();

  // The zero expected below covers this task and the failed one too: neither may run late.
  java.MakeSilent("runOnUiThread");
  PostTask();
  java.Heal();

  // An hour outlasts the test, so both tasks still wait until Heal.
  java.MakeSlow("run", 1h);
  PostTask();
  PostTask();
  EXPECT_EQ(tasksRun, 0);
  java.Heal();
  Frames();
  EXPECT_EQ(tasksRun, 2);
}

TEST_F(JavaTest, NothingReachesTheGameOnceItIsDisconnected) {
  const auto held = std::make_shared<int>();
  const JavaObject listener = java.Proxy("Listener", {{"onEvent", [held](const JavaArgs&) { ++*held; }}});
  java.MakeSlow("run", 1h);
  PostTask();
  java.Disconnect();
  listener.Call("onEvent");
  PostTask();
  EXPECT_EQ(tasksRun + *held, 0);
  // The handler owned the other reference, so it must be destroyed although `listener` still
  // lives.
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace radever::platform
