/*
 * Runs a UIManager frame by frame and checks what its callers see: the stack, the input lock, the
 * notices and the panels that stay loaded. Small panel classes are registered in the catalogue
 * under their class names, where a show finds their templates. Finish runs frames until a task
 * ends and rethrows its failure, and Stack turns the stack into short strings to compare. The bare
 * manager tests at the end do without the fixture's manager.
 */
#include <atomic>

#include "engine/assets/Catalogue.h"
#include "engine/render/Renderer.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "framework/assets/AssetService.h"
#include "framework/assets/IPanelLoader.h"
#include "support/EngineTest.h"
#include "ui/kit/Panels.h"
#include "ui/panels/FadeUIPanel.h"
#include "ui/panels/SafeArea.h"
#include "ui/panels/TaskAnimationExtension.h"
#include "ui/panels/UIManager.h"

namespace radever {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts the back key instead of closing, so a test can tell whether the key reached it.
struct Page : FadeUIPanel {
  void OnESCClick() override { ++backKeys; }
  int backKeys = 0;
};
struct A : Page {};
struct B : Page {};
struct C : FadeUIPanel {
  void OnESCClick() override {}
};
struct Survivor : Page {
  bool DontDestroyOnClear() const override { return true; }
};
// Both animations fail one frame in with whatever `error` holds. It must be set before the
// animation starts, since rethrowing a null exception_ptr is undefined.
struct Faulty : Page {
  Task<> OnAnimationIn() override { return Fail(); }
  Task<> OnAnimationOut() override { return Fail(); }
  Task<> Fail() {
    co_await NextFrame();
    std::rethrow_exception(error);
  }
  std::exception_ptr error;
};
struct Dialog : PopUIPanel {};
struct Pictured : Page {};
// Never defined: only its name is used, to ask for a template the catalogue lacks.
class Unregistered;
// Its catalogue entry builds an A, so a show finds a template without the class asked for.
class Mislabelled;

class PanelsTest : public EngineTest {
 protected:
  PanelsTest() {
    Catalogue::Current().Add("UISettings", UISettings{});
    Register<A, B, C, Survivor, Faulty>();
    Catalogue::Current().Register("UI/Mislabelled", [] { return kit::Screen<A>().root; });
    Catalogue::Current().Register("UI/Pictured", [this] {
      return kit::Screen<Pictured>().root.Child(Draft{}.Size(200, 200).With<Image>({.sprite = Sprite::Create(page)}));
    });
    Catalogue::Current().Register("UI/Dialog", [] {
      // The dialog is added first, since its fields must exist for the children to be bound to
      // them. One node serves as both back button and panel.
      const Draft root = kit::PanelRoot("Dialog");
      auto& dialog = root.Add<Dialog>();
      return root.Child(kit::Dimmer().Bind(dialog.cgBlocker))
          .Child(Draft{"btnBack"}.Size(200, 200).With<Button>().Bind(dialog.btnBack).Bind(dialog.panel));
    });
    ui.Initiate(&assets);
  }

  template <class... Panels>
  void Register() {
    // A template lambda, so that the fold below can run it for each class. `loads` counts the
    // templates built, which tells a reused panel from a new one.
    const auto add = [this]<class T>() {
      Catalogue::Current().Register("UI/" + std::string{TypeName<T>()}, [this] {
        ++loads;
        return kit::Screen<T>().root;
      });
    };
    (add.template operator()<Panels>(), ...);
  }

  // On a time-out the assertion leaves this helper before Result is asked of an unfinished task.
  // Otherwise Result rethrows the failure for the throwing expectations to catch.
  void Finish(const Task<>& task) {
    ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }));
    task.Result();
  }

  template <class... Panels>
  void Open() {
    (Finish(ui.ShowUIAsync<Panels>()), ...);
  }

  /// "A5" for an A at order 5, in brackets while it is hidden.
  std::vector<std::string> Stack() const {
    std::vector<std::string> entries;
    for (const auto* panel : ui.StackedPanels()) {
      const std::string entry = panel->ClassName() + std::to_string(panel->OrderInLayer());
      entries.push_back(panel->IsShow() ? entry : "(" + entry + ")");
    }
    return entries;
  }

  // Declared before the manager that is given its address, so it is destroyed after it.
  AssetService assets;
  UIManager ui;
  int loads = 0;
  std::atomic<int> pageReads = 0;
  std::shared_ptr<Texture> page = Texture::FromSource([this] {
    ++pageReads;
    return platform::Picture{1, 1, {255, 255, 255, 255}};
  });
};

// C lies at 900 without an entry, so B still gets 10, the next step after A.
TEST_F(PanelsTest, PanelsStackFiveOrdersApartAndOverlaysStayOffTheStack) {
  Open<A>();
  Finish(ui.ShowUIUnmanagableAsync<C>());
  Open<B>();
  EXPECT_THAT(Stack(), ElementsAre("A5", "B10"));
  EXPECT_EQ(ui.GetUI<C>()->OrderInLayer(), 900);
}

TEST_F(PanelsTest, SequencesRaiseTheirNoticesInOrderUnderTheLock) {
  std::vector<std::string> steps;
  const auto note = [&](std::string step) {
    // `step` is copied because the parameter is gone by the time a notice is raised.
    return [&, step](AbstractUIPanel& panel) { steps.push_back(step + (panel.CanInteract() ? "+" : "")); };
  };
  Open<A>();
  Finish(ui.BackAsync());
  ui.OnShow.Add(note("show"));
  ui.OnShowEnd.Add(note("shown"));
  ui.OnHide.Add(note("hide"));
  ui.OnHideEnd.Add(note("hidden"));

  const Task<> show = ui.ShowUIAsync<A>(note("init"));
  EXPECT_TRUE(ui.IsLockInput());
  Finish(show);
  Finish(ui.BackAsync());
  // The plus shows that input opens between "show" and "shown", and closes between "hide" and
  // "hidden".
  EXPECT_THAT(steps, ElementsAre("init", "show", "shown+", "hide+", "hidden"));
  EXPECT_FALSE(ui.IsLockInput());
}

TEST_F(PanelsTest, AClosedPanelIsReusedUnlessItWasDestroyed) {
  Open<A>();
  Finish(ui.BackAsync());
  Open<A>();
  EXPECT_EQ(loads, 1);
  Finish(ui.BackAsync(true));
  EXPECT_EQ(ui.GetUI<A>(), nullptr);
  // Two preloads at once share one load: the build at the first opening and the one here make 2.
  Finish(WhenAll(ui.PreloadUIAsync<A>(), ui.PreloadUIAsync<A>()));
  EXPECT_EQ(loads, 2);
  EXPECT_FALSE(ui.GetUI<A>()->IsShow());
}

TEST_F(PanelsTest, AReplacementIsDrawnAboveThenTakesTheOldOrder) {
  Open<A, B>();
  int orderDuringChange = 0;
  // C is drawn at 20 while B is still there at 10, and takes over the 10 once B is closed.
  Finish(ui.ShowThenClosePrevAsync<C>([&](C& panel) { orderDuringChange = panel.OrderInLayer(); }));
  EXPECT_EQ(orderDuringChange, 20);
  EXPECT_THAT(Stack(), ElementsAre("A5", "C10"));
  EXPECT_FALSE(ui.GetUI<B>()->IsShow());

  Finish(ui.ShowThenClosePrevAsync<C>());
  EXPECT_THAT(Stack(), ElementsAre("A5", "C10")) << "a panel that replaces itself stays in sight";
}

TEST_F(PanelsTest, GoingBackShowsAHiddenPanelAgain) {
  Open<A>();
  Finish(ui.ShowThenHidePrevAsync<B>());
  Finish(ui.HideThenShowUIAsync<C>());
  EXPECT_THAT(Stack(), ElementsAre("(A5)", "(B10)", "C15"));
  // Closing C brings the hidden B back at its old 10, and C then opens again above it. A lies
  // further down and stays hidden.
  Finish(ui.BackThenShowAsync<C>({}));
  EXPECT_THAT(Stack(), ElementsAre("(A5)", "B10", "C15"));
  Finish(ui.CloseUntilAsync<A>(true));
  Seconds(0.5);
  EXPECT_THAT(Stack(), ElementsAre("A5"));
  EXPECT_EQ(ui.LoadedPanels().size(), 1u);
  Finish(ui.CloseThenShowUIAsync<B>());
  EXPECT_THAT(Stack(), ElementsAre("B5"));
}

// The three lie at 5, 10 and 15. A and B derive from Page and go, while C keeps its 10; GetUI
// wants the exact class and finds no Page.
TEST_F(PanelsTest, ClosingByClassTakesDerivedPanelsButLookupDoesNot) {
  Open<A, C, B>();
  EXPECT_EQ(ui.GetUI<Page>(), nullptr);
  Finish(ui.CloseAsync<Page>());
  EXPECT_THAT(Stack(), ElementsAre("C10"));
}

TEST_F(PanelsTest, DestroyingRemovesEveryEntryAndAClearSparesSurvivors) {
  // Opened twice, A has entries at 5 and 20, and destroying it has to take both.
  Open<A, Survivor, B, A>();
  ui.SafeDestroy(ui.GetUI<A>());
  EXPECT_THAT(Stack(), ElementsAre("Survivor10", "B15"));
  // The wait on B ends normally when the clear destroys it. A second wait throws, as there is no B
  // left to wait for.
  const Task<> waiting = ui.WaitUntilUIHideEnd<B>();
  ui.ClearAll();
  EXPECT_THAT(Stack(), ElementsAre("Survivor10"));
  Finish(waiting);
  EXPECT_THROW(Finish(ui.WaitUntilUIHideEnd<B>()), std::logic_error);
}

TEST_F(PanelsTest, APanelShowsOnlyOnceItsPicturesAreReadElsewhere) {
  Renderer& renderer = Renderer::Current();
  renderer.CaptureScreen();
  for (int read = 1; read <= 2; ++read) {
    bool readyOnInit = false;
    const Task<> show = ui.ShowUIAsync<Pictured>([&](Pictured&) { readyOnInit = page->IsReady(); });
    EXPECT_TRUE(ui.IsLockInput());
    Finish(show);
    EXPECT_TRUE(readyOnInit);
    EXPECT_EQ(pageReads, read);
    EXPECT_FALSE(ui.IsLockInput());
    renderer.CaptureScreen();
    Finish(ui.BackAsync());
    // Unused twice over, its picture is let go, and read again for the next show.
    renderer.UnloadUnusedAssets();
    renderer.UnloadUnusedAssets();
  }

  // The picture was let go above, so this show is still under way when the clear cancels it.
  const Task<> show = ui.ShowUIAsync<Pictured>();
  ui.ClearAll();
  EXPECT_THROW(Finish(show), Cancelled);
  EXPECT_FALSE(ui.IsLockInput());
}

TEST_F(PanelsTest, AShowThatFailsLeavesTheStackAndTheLockAsTheyWere) {
  ExpectFailures(2);
  Open<A>();
  // These fail in turn on a missing template, a template of another class, a replacement without a
  // template and an init callback that throws. The failed replacement must not close A.
  EXPECT_THROW(Open<Unregistered>(), std::runtime_error);
  EXPECT_THROW(Open<Mislabelled>(), std::runtime_error);
  EXPECT_THROW(Finish(ui.ShowThenClosePrevAsync<Unregistered>()), std::runtime_error);
  EXPECT_THROW(Finish(ui.ShowUIAsync<B>([](B&) { throw std::runtime_error("bad data"); })), std::runtime_error);
  EXPECT_THAT(Stack(), ElementsAre("A5"));
  EXPECT_FALSE(ui.IsLockInput());
}

TEST_F(PanelsTest, APanelWhoseAnimationsFailOrAreCancelledCanStillBeUsedAndLeft) {
  for (const auto& error :
       {std::make_exception_ptr(std::runtime_error("broken animation")), std::make_exception_ptr(Cancelled{})}) {
    EXPECT_ANY_THROW(Finish(ui.ShowUIAsync<Faulty>([&](Faulty& panel) { panel.error = error; })));
    // A failed opening must still leave the panel taking input, or the player could not get out of
    // it.
    EXPECT_TRUE(ui.GetUI<Faulty>()->CanInteract());
    EXPECT_ANY_THROW(Finish(ui.BackAsync()));
    EXPECT_FALSE(ui.GetUI<Faulty>()->IsShow());
    EXPECT_FALSE(ui.IsLockInput());
  }
}

TEST_F(PanelsTest, AListenerThatFailsDoesNotStopASequence) {
  ExpectFailures(2);
  for (auto* notice : {&ui.OnShow, &ui.OnHide}) notice->Add([] { throw std::runtime_error("broken listener"); });
  Open<Dialog>();
  EXPECT_TRUE(ui.GetUI<Dialog>()->CanInteract());
  Finish(ui.BackAsync());
  EXPECT_FALSE(ui.GetUI<Dialog>()->IsShow());
}

TEST_F(PanelsTest, APanelDestroyedInMidAnimationReleasesTheLock) {
  const Task<> show = ui.ShowUIAsync<Dialog>();
  Frames(5);
  ui.ClearAll();
  EXPECT_THROW(Finish(show), Cancelled);
  EXPECT_FALSE(ui.IsLockInput());
}

TEST_F(PanelsTest, TheLockStopsTouchesAndTheBackKeyUntilEveryHolderLetsGo) {
  Open<A, Dialog>();
  // Nobody holds the lock yet, so this release must not count against the holders that follow.
  ui.SetLockInput(false);
  auto first = ui.GetLockInputScope();
  const TaskCompletionSource<> work;
  ui.LockInputWhile(work.GetTask());
  first.Dispose();
  // Disposed twice, the scope gives up one hold. Were the second call to count, it would free the
  // hold of the unfinished work.
  first.Dispose();
  Back();
  Tap(Vec2{540, 960});
  EXPECT_THAT(Stack(), ElementsAre("A5", "Dialog10"));

  // A cancelled task counts as ended too, so the last hold goes and the tap reaches the back
  // button.
  work.TrySetCancelled();
  Tap(Vec2{540, 960});
  EXPECT_THAT(Stack(), ElementsAre("A5"));
}

TEST_F(PanelsTest, TheBackKeyReachesOnlyTheTopPanelAndNeedsAVisibleBackButton) {
  Open<A, Dialog>();
  ui.GetUI<Dialog>()->btnBack->SetActive(false);
  Back();
  EXPECT_THAT(Stack(), ElementsAre("A5", "Dialog10"));
  ui.GetUI<Dialog>()->btnBack->SetActive(true);
  Back();
  // The second press follows at once, and must not fall through to A.
  Back();
  EXPECT_THAT(Stack(), ElementsAre("A5"));
  EXPECT_EQ(ui.GetUI<A>()->backKeys, 0);
  Seconds(0.5);
  Back();
  EXPECT_EQ(ui.GetUI<A>()->backKeys, 1);
}

TEST_F(PanelsTest, ACustomLayerIsRevivedAndReorderedByEachRequest) {
  Canvas& layer = ui.GetCustomLayerCanvas("Messages", 30001);
  layer.SetActive(false);
  EXPECT_EQ(&ui.GetCustomLayerCanvas("Messages", 1000), &layer);
  EXPECT_TRUE(layer.IsRunning());
  EXPECT_EQ(layer.SortingOrder(), 1000);
  layer.GetNode().DestroyNow();
  Frames();
  ui.SetCustomLayerSortOrder("Messages", 3);
  EXPECT_EQ(ui.GetCustomLayerCanvas("Messages", 7).GetNode().Size(), Vec2(1080, 1920));
}

TEST_F(PanelsTest, TheLastLentCameraDrawsTheInterface) {
  const auto lend = [] { return &Instantiate<Camera>(Draft{}.With<Camera>().With<UIAdditionalCamera>()); };
  const Camera* builtIn = &ui.UICamera();
  Camera* first = lend();
  Camera* second = lend();
  EXPECT_EQ(&ui.UICamera(), second);
  // With the newest camera off, the one lent before it takes over, and then the built-in one,
  // which stays disabled while a lent camera draws.
  second->SetActive(false);
  EXPECT_EQ(&ui.UICamera(), first);
  EXPECT_FALSE(builtIn->Enabled());
  first->SetActive(false);
  EXPECT_EQ(&ui.UICamera(), builtIn);
  EXPECT_TRUE(builtIn->Enabled());
}

TEST_F(PanelsTest, TheSafeAreaIsFollowedAndNarrowedInAWideWindow) {
  const Node& body = Instantiate(kit::SafeBody(1440), &ui.CanvasRectTransform());
  device.Window().Resize({1080, 2400}, {{0, 100}, {1080, 2200}});
  Frames(2);
  // The lower inset is 100 of 2400 pixels, so the anchor is 100 / 2400 = 0.0416667.
  EXPECT_NEAR(body.AnchorMin().y, 0.0416667, 1e-6);
  EXPECT_NEAR(body.Size().y, 2200, 0.1);
  device.Window().Resize({1920, 1080});
  Frames(2);
  EXPECT_NEAR(body.Size().x, 1440, 0.1);
}

TEST_F(PanelsTest, AnAnimationWithoutTimeOrWithAFiredTokenEndsAtOnce) {
  auto& group = Instantiate<CanvasGroup>(Draft{}.With<CanvasGroup>());
  CancellationSource source;
  source.Cancel();
  EXPECT_TRUE(TaskAnimationExtension::Fade(group, 0.25f, 0).IsDone());
  // The time asked for is 9, but the fired token ends the fade at once, on its target of 0.5.
  EXPECT_TRUE(TaskAnimationExtension::Fade(group, 0.5f, 9, AnimEase::Linear, source.Token()).IsDone());
  EXPECT_EQ(group.Alpha(), 0.5f);
  // This ease overshoots: 1 + 1.70158 * 0.42^2 - 2.70158 * 0.42^3 is about 1.1.
  EXPECT_NEAR(EaseHelper::Apply(0.58f, 1, AnimEase::OutBack), 1.1, 0.001);
  EXPECT_THROW(EaseHelper::Apply(0, 1, AnimEase{7}), std::out_of_range);
}

using BareManagerTest = EngineTest;

/// A disk that fails under the load.
struct BrokenLoader final : IPanelLoader {
  Task<Template> LoadTemplateAsync(std::string) override {
    co_await NextFrame();
    throw std::runtime_error("The template cannot be read");
  }
  Template LoadTemplate(std::string_view) override { throw std::runtime_error("The template cannot be read"); }
};

TEST_F(BareManagerTest, WithoutSettingsItStaysInstalledButShowsNothing) {
  EXPECT_EQ(UIManager::I(), nullptr);
  UIManager::Init();
  ASSERT_NE(UIManager::I(), nullptr);
  EXPECT_THROW(UIManager::I()->ShowUIAsync<A>().Result(), std::logic_error);
  EXPECT_THAT(UIManager::I()->LoadedPanels(), IsEmpty());
}

TEST_F(BareManagerTest, ALoadThatFailsReleasesTheLock) {
  Catalogue::Current().Add("UISettings", UISettings{});
  BrokenLoader loader;
  UIManager ui;
  ui.Initiate(&loader);
  for (const bool asyncLoadNew : {true, false}) {
    const Task<> show = ui.ShowUIAsync<A>({}, {.asyncLoadNew = asyncLoadNew});
    ASSERT_TRUE(RunUntil([&] { return show.IsDone(); }));
    EXPECT_THROW(show.Result(), std::runtime_error);
    EXPECT_FALSE(ui.IsLockInput());
    EXPECT_THAT(ui.StackedPanels(), IsEmpty());
  }
}

}  // namespace
}  // namespace radever
