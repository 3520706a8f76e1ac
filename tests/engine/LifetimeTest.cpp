/*
 * Pins down what ends with a node and when: its hooks, tasks, routines, tweens and signal
 * listeners, along with the order of steps in a frame. Probes append to a shared trace, and a
 * counter of live scopes tells whether suspended coroutines were really unwound. Frames are
 * advanced by hand, so results can be stated to the frame. Further tests cover failures, delays,
 * completion from a thread, pausing, input and layout.
 */
#include <thread>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace radever {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Stands for an input lock.
struct Scope {
  explicit Scope(int& held) : held(held) { ++held; }
  // Destroying a suspended coroutine destroys its locals too, so held falls back to 0 only if the
  // frames are gone, whether they finished or were cut off.
  ~Scope() { --held; }
  int& held;
};

class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace(trace) {}

  // Notes "resumed" only if the awaited task completes; when that task is cancelled, the exception
  // passes through and the note is skipped.
  Task<> HoldUntil(int* held, Task<> awaited) {
    const Scope scope{*held};
    co_await awaited;
    Note("resumed");
  }
  Task<> DestroyItselfAndWait(int* held) {
    const Scope scope{*held};
    GetNode().Destroy();
    // The trace stays far below 100 entries, so this wait never ends by itself and only the
    // destruction of the node can release the scope.
    co_await WaitUntil([this] { return trace.size() > 100; });
  }
  Task<> Blink(int* held) {
    const Scope scope{*held};
    // Each round waits in a nested task, so stopping the routine has to unwind two coroutines, not
    // one.
    for (;;) co_await Step();
  }
  Task<> StopItself() {
    co_await NextFrame();
    // The routine stops itself while it is running. It still reaches its next co_await, hence the
    // note "stopping", but is not resumed from there.
    StopAllRoutines();
    Note("stopping");
    co_await NextFrame();
    Note("not stopped");
  }
  void Note(const std::string& what) { trace.push_back(GetNode().Name() + " " + what); }

 private:
  Task<> Step() {
    co_await NextFrame();
    ++steps;
  }

  Trace& trace;

 public:
  int steps = 0;
};

class HookProbe : public Probe {
  using Probe::Probe;
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

/// Notes each step of a frame that reaches it.
class StepProbe : public Component {
 public:
  explicit StepProbe(Trace& trace) : trace(trace) {}

  // Serves both as a plain task and, through StartRoutine, as a routine, because the two resume at
  // different points of a frame.
  Task<> NoteNextFrame(std::string step) {
    co_await NextFrame();
    trace.push_back(step);
  }

 private:
  void OnStart() override { trace.push_back("start"); }
  void OnUpdate() override { trace.push_back("update"); }
  void OnAnimate() override { trace.push_back("animate"); }
  void OnLateUpdate() override { trace.push_back("late"); }

  Trace& trace;
};

class Thrower : public Component {
  void OnUpdate() override { throw std::runtime_error("broken hook"); }
};

class LifetimeTest : public EngineTest {
 protected:
  Probe& NewProbe() { return Scene::CreateNode("a").Add<Probe>(trace); }

  Trace trace;
  int held = 0;

  // Runs before trace and held are destroyed. Components and suspended tasks refer to both, so the
  // engine has to let go of them first.
  ~LifetimeTest() override { engine.Shutdown(); }
};

TEST_F(LifetimeTest, HooksRunChildrenFirstAndCreationReachesInactiveNodes) {
  Node& root = Instantiate(Draft{"root"}.With<HookProbe>(trace).Children(
      {Draft{"shown"}.With<HookProbe>(trace), Draft{"hidden"}.With<HookProbe>(trace).Inactive()}));
  // Creation reaches the hidden node as well, while enabling passes it over.
  EXPECT_THAT(trace, ElementsAre("shown create", "hidden create", "root create", "shown enable", "root enable"));

  trace.clear();
  const Ref<Node> ref = root;
  // Destroy waits for the end of the frame, so the reference still holds and both active nodes
  // even get their start hook first. Disabling goes children first, destruction parent first, and
  // the hidden node is destroyed without a disable.
  root.Destroy();
  EXPECT_TRUE(ref);
  Frames();
  EXPECT_FALSE(ref);
  EXPECT_THAT(trace, ElementsAre("shown start", "root start", "shown disable", "root disable", "root destroy",
                                 "shown destroy", "hidden destroy"));
}

TEST_F(LifetimeTest, AFrameTakesItsStepsInOrder) {
  StepProbe& probe = Scene::CreateNode("a").Add<StepProbe>(trace);
  probe.StartRoutine(probe.NoteNextFrame("routine")).Forget();
  probe.NoteNextFrame("task").Forget();
  Sequence{probe}.InsertCallback(0, [this] { trace.push_back("tween"); });
  Scene::Current().AtEndOfFrame([this] { trace.push_back("end of frame"); });
  Frames();
  EXPECT_THAT(trace, ElementsAre("start", "task", "update", "routine", "tween", "animate", "late", "end of frame"));
}

TEST_F(LifetimeTest, ADestroyedOwnerUnwindsItsTaskAndCancelsTheCaller) {
  const TaskCompletionSource never;
  Probe &callee = NewProbe(), &caller = NewProbe();
  // Tasks run at once up to their first wait, so with the one below three scopes are held before a
  // single frame has passed.
  const Task<> outer = caller.HoldUntil(&held, callee.HoldUntil(&held, never.GetTask()));
  NewProbe().DestroyItselfAndWait(&held).Forget();
  EXPECT_EQ(held, 3);

  callee.GetNode().Destroy();
  Frames();
  EXPECT_EQ(held, 0);
  // The caller's own node is alive; it is cancelled because the task it awaited was. Completing
  // the source afterwards must resume nobody, so the trace stays empty.
  EXPECT_THROW(outer.Result(), Cancelled);
  never.TrySetResult();
  EXPECT_THAT(trace, testing::IsEmpty());
}

TEST_F(LifetimeTest, ARoutineStopsWithItsSubStepsHoweverItIsStopped) {
  const std::function<void(Probe&)> ways[] = {&Probe::StopAllRoutines, [](Probe& p) { p.SetActive(false); },
                                              [](Probe& p) { p.GetNode().DestroyNow(); }};
  for (const auto& stop : ways) {
    const Ref<Probe> probe = NewProbe();
    probe->StartRoutine(probe->Blink(&held)).Forget();
    Frames(3);
    stop(*probe);
    Frames(3);
    EXPECT_EQ(held, 0);
    // Three frames give three steps, and the three after the stop must add none. DestroyNow has
    // emptied the reference, so there is no count left to read.
    EXPECT_TRUE(!probe || probe->steps == 3);
  }

  Probe& probe = NewProbe();
  probe.StartRoutine(probe.StopItself()).Forget();
  Frames(4);
  EXPECT_THAT(trace, ElementsAre("a stopping"));

  Probe& doomed = NewProbe();
  doomed.StartRoutine(doomed.DestroyItselfAndWait(&held)).Forget();
  Frames(2);
  EXPECT_EQ(held, 0);
}

TEST_F(LifetimeTest, ANodeDestroyedByItsOwnTweenOrHandlerIsNeverTouchedAgain) {
  Probe& probe = NewProbe();
  Signal<> signal;
  signal.Add(&probe, [&] { probe.Note("heard"); });
  // The callback destroys the node in the middle of its own sequence. Neither the kill callback
  // nor the signal may then reach the probe, so "killed" and "heard" are missing from the trace.
  // The waiter sits on another node, also named "a", and is resumed rather than cancelled.
  const Tween tween = Sequence{probe}
                          .AppendCallback([&] { probe.GetNode().Destroy(); })
                          .Append(tween::Scale(probe.GetNode(), 2, 1))
                          .OnKill([&] { probe.Note("killed"); });
  const Task<> waiter = NewProbe().HoldUntil(&held, WhenAll(tween));

  Frames(2);
  signal();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(held, 0);
  EXPECT_THAT(trace, ElementsAre("a resumed"));
}

TEST_F(LifetimeTest, FailuresAreCountedAndTheFrameGoesOn) {
  const auto failing = []() -> Task<> {
    co_await NextFrame();
    throw std::runtime_error("broken task");
  };
  Node& node = Scene::CreateNode("thrower");
  node.Add<Thrower>();
  // Destruction comes at the end of the frame, so the hook runs exactly once. With the failing
  // task that makes the two failures expected below, and the delay still completes in the same
  // frame.
  node.Destroy();
  failing().Forget();
  const Task<> delay = WhenAll(Delay(0s));
  Frames();
  EXPECT_TRUE(delay.IsDone());
  EXPECT_TRUE(log.Contains("broken hook") && log.Contains("broken task"));
  ExpectFailures(2);
}

TEST_F(LifetimeTest, WaitsObeyTheTimeScaleTokensAndTimeOuts) {
  CancellationSource source;
  Time::SetScale(2);
  const Task<> scaled = WhenAll(Delay(1s)), real = WhenAll(RealDelay(1s)),
               cancelled = WhenAll(Delay(9s, source.Token()));
  // At 60 frames a second and double speed, the scaled second is over after 30 frames, ahead of
  // the time-out at 45. The real second needs 60 frames and comes too late, but still completes.
  const Task<bool> inTime = CompletesBefore(scaled, RealDelay(750ms)), late = CompletesBefore(real, RealDelay(750ms));

  Frames(29);
  EXPECT_FALSE(scaled.IsDone());
  source.Cancel();
  Frames(1);
  EXPECT_TRUE(scaled.IsDone());
  EXPECT_THROW(cancelled.Result(), Cancelled);
  Frames(29);
  EXPECT_TRUE(inTime.Result());
  EXPECT_FALSE(late.Result());
  Frames(1);
  EXPECT_TRUE(real.IsDone());
}

TEST_F(LifetimeTest, ACompletionFromAnotherThreadResumesOnTheMainOne) {
  const TaskCompletionSource<int> source;
  // Copies of the source share one result. The thread has ended before the check, yet the task is
  // not done until the main thread runs a frame. The later 8 is ignored, as the first result
  // stands.
  std::thread{[source] { source.TrySetResult(7); }}.join();
  EXPECT_FALSE(source.GetTask().IsDone());
  Frames();
  source.TrySetResult(8);
  EXPECT_EQ(source.GetTask().Result(), 7);
}

TEST_F(LifetimeTest, GameTimeStandsWhilePausedAndAQuickTapTakesTwoFrames) {
  Pause();
  const double before = Time::Now();
  Frames(60);
  EXPECT_EQ(Time::Now(), before);
  Resume();

  device.Window().Press({5, 5});
  // Press and release fall between two frames. They are spread over the next two, so that no frame
  // sees both.
  device.Window().Release();
  Frames();
  EXPECT_TRUE(CurrentInput().pointerWentDown && !CurrentInput().pointerWentUp);
  Frames();
  EXPECT_TRUE(!CurrentInput().pointerWentDown && CurrentInput().pointerWentUp);
}

TEST_F(LifetimeTest, RectanglesFollowTheirParentsAndKeepTheirPlaceWhenAsked) {
  Node& frame = Instantiate(Draft{}
                                .Size(200, 100)
                                .Pivot(Anchor::BottomLeft)
                                .At(10, 10)
                                .Scaled(2)
                                .Children({Draft{"fill"}.Stretch(Insets::All(10)),
                                           Draft{"corner"}.Size(20, 20).Pin(Anchor::TopRight, -5, -5)}));
  frame.SetSize({300, 100});
  // The fill loses 10 on each side: 300 - 20 by 100 - 20.
  EXPECT_EQ(frame.Find("fill")->Size(), Vec2(280, 80));

  Node& corner = *frame.Find("corner");
  // The corner's lower left is at 300 - 5 - 20 = 275 and 100 - 5 - 20 = 75 in the frame. Doubled
  // and moved by 10, that gives 560 and 160, and its size of 20 becomes 40.
  const Rect place{{560, 160}, {40, 40}};
  EXPECT_EQ(corner.WorldRect(), place);
  corner.SetParent(nullptr, true);
  EXPECT_EQ(corner.WorldRect(), place);
}

}  // namespace
}  // namespace radever
