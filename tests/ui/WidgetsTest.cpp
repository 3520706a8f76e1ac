/*
 * Places one widget at a time on the interface's canvas, works it with touches or direct calls,
 * and measures the result after a stretch of time. Sizes, scales, alphas and positions are
 * compared with values that follow from the widget's settings. The last tests register whole
 * dialogs in the catalogue and open them through the UI service, to check how they fade and how
 * they fit the window.
 */
#include "app/Entity.h"
#include "engine/assets/Catalogue.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Inspection.h"
#include "engine/toolkit/ScrollRect.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/ToggleButton.h"
#include "support/EngineTest.h"
#include "ui/kit/Kit.h"
#include "ui/panels/IUIService.h"
#include "ui/widgets/BindablePropertyButton.h"
#include "ui/widgets/DefaultScroll.h"
#include "ui/widgets/FillParent.h"
#include "ui/widgets/IdleAnimations.h"
#include "ui/widgets/ImageEffects.h"
#include "ui/widgets/MainBackground.h"
#include "ui/widgets/PaginatedScrollView.h"
#include "ui/widgets/TextGradient.h"

namespace radever {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The centre of the 1080 by 1920 screen, where a widget placed without a position can be touched.
constexpr Vec2 Middle{540, 960};

class WidgetsTest : public EngineTest {
 protected:
  WidgetsTest() { Entity::Initialize(); }

  static IUIService& UI() { return Entity::I().GetService<IUIService>(); }

  // The draft must hold a T, at its root or below, since the pointer found is used unchecked. The
  // frame run here lets the widget start before it is measured.
  template <class T>
  T& Place(const Draft& draft) {
    T* widget = Instantiate(draft, &UI().CanvasRectTransform()).GetInChildren<T>();
    Frames();
    return *widget;
  }
};

TEST_F(WidgetsTest, ABarReachesItsTargetExactlyAndStopsWithItsTask) {
  auto& bar = Place<SimpleProgressBar>(kit::Bar({.width = 408}));
  const auto width = [&] { return bar.bar->Size().x; };
  bar.SetProgress(0);
  const TaskCompletionSource<> work;
  // Heading for 1 in 2 s over a full width of 400, the bar gets to 0.3 / 2 * 400 = 60 when the
  // work ends, and stays there.
  const Task<> following = bar.UpdateProgressWhile(1, 2, work.GetTask());
  Seconds(0.3);
  work.TrySetResult();
  Frames(2);
  EXPECT_TRUE(following.IsDone());
  EXPECT_NEAR(width(), 60, 5);

  bar.ChangeProgress(0, 5);
  // The second change replaces the first; if both ran on, the slow one would pull the bar away
  // from 200.
  bar.ChangeProgress(0.5f, 0.1f);
  Seconds(1);
  EXPECT_FLOAT_EQ(width(), 200);

  // This work never ends, so the bar fills in 0.13 s while the task goes on waiting.
  const Task<> outlasted = bar.UpdateProgressWhile(1, 0.13f, TaskCompletionSource<>{}.GetTask());
  Seconds(1);
  EXPECT_FLOAT_EQ(width(), 400);
  EXPECT_FALSE(outlasted.IsDone());
}

TEST_F(WidgetsTest, ASmallButtonIsEasyToHitAndSprings) {
  const Node& node = Place<Button>(kit::Pressable("btnTiny", kit::Picture("red_dot"))).GetNode();
  // A point 60 to the right and 60 up from the centre still has to press the little picture.
  Down(Middle + Vec2{60, 60});
  Seconds(0.5);
  EXPECT_FLOAT_EQ(node.Scale().x, 0.9f);
  Up();
  // On release the scale springs past 1.09 before it comes to rest at 1.
  EXPECT_TRUE(RunUntil([&] { return node.Scale().x > 1.09f; }, 0.15));
  Seconds(0.4);
  EXPECT_FLOAT_EQ(node.Scale().x, 1);
}

struct Lever final : Switch {
  float OffsetNode() const override { return 58; }
  float OffsetTxt() const override { return 26; }
};

TEST_F(WidgetsTest, ASwitchClickedInMidSlideEndsOnItsLastState) {
  auto& lever = Place<Lever>(kit::Switch<Lever>("Lever"));
  // The lever starts off, so three clicks leave it on. The taps do not wait for the slide, and
  // knob, picture and text must all agree in the end.
  for (int click = 0; click < 3; ++click) Tap("Lever");
  Seconds(0.5);
  EXPECT_TRUE(lever.IsOn());
  EXPECT_FLOAT_EQ(lever.goNode->LocalPosition().x, 58);
  EXPECT_FLOAT_EQ(lever.imgOn->Alpha(), 1);
  EXPECT_EQ(lever.txt->GetText(), "ON");
}

// Writes down the calls the base class makes. An id below zero stands for a locked choice.
struct Choice final : BindablePropertyButton<int> {
  void InitUI(bool selected) override { calls.emplace_back(selected ? "init on" : "init off"); }
  // Relies on `lastSelected` still holding the state before this update.
  void UpdateUI(bool selected) override { calls.emplace_back(selected == lastSelected ? "same" : "changed"); }
  bool CanSelected() override { return id >= 0; }
  void ClickWhileLocked() override { calls.emplace_back("locked"); }
  std::vector<std::string> calls;
};

TEST_F(WidgetsTest, ARadioButtonFollowsOnlyItsLatestProperty) {
  BindableProperty<int> first{0}, second{5};
  auto& choice = Place<Choice>(kit::Tab("btnChoice", {}).With<Choice>());
  // Tapped before Init, the button has no property to set, and nothing is recorded.
  Tap("btnChoice");
  choice.Init(1, first);
  Tap("btnChoice");
  Tap("btnChoice");
  EXPECT_EQ(first.Value(), 1);
  choice.Init(-1, second);
  // The value equals the button's id of -1, but `first` is no longer followed, so no update may
  // come. The tap after it finds the choice locked and leaves `second` at 5.
  first.SetValue(-1);
  Tap("btnChoice");
  EXPECT_EQ(second.Value(), 5);
  EXPECT_THAT(choice.calls, ElementsAre("init off", "changed", "same", "init off", "locked"));
}

TEST_F(WidgetsTest, APagerSettlesOnTheNearestPageAndKeepsItsControlsInStep) {
  auto& pager = Place<PaginatedScrollView>(kit::Pager({800, 600}, {Draft{}, Draft{}, Draft{}}));
  const auto& scroll = pager.GetNode().Require<ScrollRect>();
  EXPECT_FALSE(CanTap("btnLeft"));
  // A drag of 300 is less than half of an 800 page and falls back to page 0; the next one, of 700,
  // turns to page 1.
  Drag({900, 1000}, {600, 1000});
  Seconds(1);
  EXPECT_EQ(pager.TargetIndex(), 0);
  Drag({900, 1000}, {200, 1000});
  Seconds(1);
  // Page 1 of three lies at 1 / (3 - 1) = 0.5 of the way.
  EXPECT_NEAR(scroll.NormalizedPosition().x, 0.5, 0.001);
  Tap("btnRight");
  EXPECT_FALSE(CanTap("btnRight"));
  Tap("togglePage0");
  EXPECT_EQ(pager.TargetIndex(), 0);
  EXPECT_FALSE(pager.toggles[2]->IsOn());
}

TEST_F(WidgetsTest, ASinglePageRestsInPlace) {
  auto& pager = Place<PaginatedScrollView>(kit::Pager({800, 600}, {Draft{}}));
  Drag({900, 1000}, {200, 1000});
  Seconds(2);
  EXPECT_NEAR(pager.GetNode().Require<ScrollRect>().content->AnchoredPosition().x, 0, 0.5);
}

TEST_F(WidgetsTest, AFixedListBringsARowToTheTop) {
  const Draft view = kit::ScrollList({820, 300}, kit::Column({.spacing = 10}));
  view.Add<DefaultScroll<Image>>().itemTemplate = [] { return kit::Card(100); };
  auto& list = Place<DefaultScroll<Image>>(view);
  list.InitItems(8);
  list.SetContentPos(3, 10);
  Seconds(1);
  // A draft still refers to its node after it has been placed, so the rows can be reached through
  // `view`.
  const Node& content = view->Child(0);
  EXPECT_NEAR(ScreenRectOf(content.Child(3)).Max().y, ScreenRectOf(*view).Max().y, 0.1);
  list.Clear();
  Frames();
  EXPECT_EQ(content.ChildCount(), 0);
}

TEST_F(WidgetsTest, FillersCoverTheirParentAndOnlyTheAutomaticOneFollowsIt) {
  const Draft once = Draft{}.With<FillParentRectTransform>(), square = kit::Backdrop("glow");
  const Draft parent = Draft{}.Size(1080, 2400).Children({once, square});
  Place<FillParentRectTransform>(parent);
  // Both cover the parent, one stretched to 1350 by 2400 and the other a square on the longer
  // side.
  EXPECT_EQ(once->Size(), Vec2(1350, 2400));
  EXPECT_EQ(square->Size(), Vec2(2400, 2400));
  parent->SetSize({1080, 600});
  Frames();
  // After the parent shrinks, the width of 1350 worked out at the start remains and the height
  // follows. The square is worked out anew from the longer side, now 1080.
  EXPECT_EQ(once->Size(), Vec2(1350, 600));
  EXPECT_EQ(square->Size(), Vec2(1080, 1080));
}

TEST_F(WidgetsTest, AGradientRunsFromBottomToTopAndLeavesFlatMeshesAlone) {
  TextGradient gradient;
  Mesh mesh;
  gradient.ModifyMesh(mesh);
  // Both vertices lie at height 10, so there is no span for a gradient and the colours stay. The
  // third, at 30, gives one: black at 10, white at 30.
  mesh.vertices = {{.position = {0, 10}}, {.position = {5, 10}}};
  gradient.ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices[0].color, Color::White());
  mesh.vertices.push_back({.position = {0, 30}});
  gradient.ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices[0].color, Color::Black());
  EXPECT_EQ(mesh.vertices[2].color, Color::White());
}

TEST_F(WidgetsTest, AnIdleAnimationStopsWhileHiddenAndBeginsAgainFromRest) {
  Node& node = Place<JumpIdleAnim>(Draft{}.At(0, 100).With<JumpIdleAnim>()).GetNode();
  // By 3.48 s the node is near 40 above its rest at 100.
  Seconds(2.6 + 0.88);
  EXPECT_NEAR(node.AnchoredPosition().y, 140, 1);
  node.SetActive(false);
  Seconds(0.3);
  EXPECT_NEAR(node.AnchoredPosition().y, 140, 1);
  node.SetActive(true);
  Seconds(0.5);
  // Exactly 100 again: the animation starts over from its rest and not from the 140 where it was
  // hidden.
  EXPECT_EQ(node.AnchoredPosition().y, 100);
}

TEST_F(WidgetsTest, ASpriteThatArrivesAfterItsImageIsGoneIsRefused) {
  const Draft draft = kit::Picture({}, {100, 100});
  draft.Child(Draft{}.Bind(draft.Add<AsyncImg>().goLoading));
  auto& image = Place<AsyncImg>(draft);
  EXPECT_TRUE(image.SetSpriteAsync(FromResult(LoadSprite("glow")), true).Result());
  const TaskCompletionSource<Sprite> late;
  const Task<bool> shown = image.SetSpriteAsync(late.GetTask(), true);
  // The node goes while the sprite is still awaited. The task must then answer false and not touch
  // the image.
  draft->Destroy();
  Frames();
  late.TrySetResult(LoadSprite("glow"));
  Frames();
  EXPECT_FALSE(shown.Result());
}

TEST_F(WidgetsTest, AShineCrossesALargeButtonOnlyWhileItCanBePressed) {
  auto& button = Place<Button>(kit::Button("btnPlay", {.size = kit::ButtonSize::Large}));
  const auto shine = [&] { return button.GetNode().Require<Image>().GetMaterial().GetVector("_SweepOffset").x; };
  // The locked state comes first, because a finished sweep leaves the offset at 1 and would hide a
  // missing one.
  for (const bool interactable : {false, true}) {
    button.SetInteractable(interactable);
    Tap(Middle);
    Seconds(0.5);
    EXPECT_EQ(shine(), interactable ? 1 : -1);
  }
}

TEST_F(WidgetsTest, ARollWaitsOnceAndThenRepeatsFromItsStart) {
  const Draft cloud = Draft{}.At(-100, 0).With<AutoRoll>({.targetPos = {100, 0}, .duration = 2, .delay = 1});
  Place<AutoRoll>(cloud);
  // The cloud covers 200 in 2 s after 1 s of delay. At 3.48 s it is 0.48 s into its second run, at
  // -100 + 48 = -52; a delay repeated before each run would put it elsewhere.
  for (const float x : {-100, -50, 0, 50}) {
    Seconds(x == -100 ? 0.98 : 2.5);
    EXPECT_NEAR(cloud->AnchoredPosition().x, x, 5);
  }
}

TEST_F(WidgetsTest, TheMainBackgroundKeepsItsWorldScaleWhenTheWindowChangesShape) {
  const Node& node = Place<MainBackground>(Draft{}.With<MainBackground>()).GetNode();
  for (const Vec2i size : {Vec2i{900, 2100}, {1920, 1080}}) {
    device.Window().Resize(size);
    Frames(2);
    EXPECT_NEAR(node.WorldScale().x, 0.5208333, 1e-5);
  }
}

struct Pane final : PopUIPanel {};

TEST_F(WidgetsTest, ASeeThroughDialogFadesOnlyWhileAFingerIsHeldBesideIt) {
  Catalogue::Current().Register("UI/Pane",
                                [] { return kit::Dialog<Pane>({.title = "no_moves", .seeThrough = true}).root; });
  UI().ShowUI<Pane>();
  Seconds(0.5);
  const auto& front = UI().GetUI<Pane>()->GetNode().Find("Body")->Require<CanvasGroup>();
  // A touch at 960 lies on the dialog and leaves it opaque; one at 100 lies beside it and fades it
  // to 0 until the finger lifts.
  for (const auto [y, alpha] : {std::pair{960.f, 1}, {100.f, 0}}) {
    Down({540, y});
    Seconds(1);
    EXPECT_NEAR(front.Alpha(), alpha, 0.01);
    Up();
    Seconds(1);
    EXPECT_NEAR(front.Alpha(), 1, 0.01);
  }
}

struct Tall final : PopUIPanel {};

TEST_F(WidgetsTest, ADialogTallerThanTheScreenStaysOnItInEveryShape) {
  Catalogue::Current().Register("UI/Tall", [] {
    auto [root, panel, body] = kit::Dialog<Tall>({.title = "congratulations"});
    // A card of 2200 is higher than a screen of 1920, so the dialog has to adapt to keep its last
    // button in view.
    body.Children({kit::Card(2200), kit::Button("btnLast", {.text = "collect"})});
    return root;
  });
  UI().ShowUI<Tall>();
  for (const Vec2i size : {Vec2i{1080, 1920}, {768, 1024}, {900, 2100}, {1920, 1080}}) {
    device.Window().Resize(size);
    Seconds(0.5);
    EXPECT_THAT(Buttons(), UnorderedElementsAre("btnBack", "btnLast"));
    // Each part is measured in screen pixels against the window's own size, from corner to corner.
    const Rect screen{{}, size};
    for (const Node& part : UI().GetUI<Tall>()->panel->Children()) {
      const Rect area = ScreenRectOf(part);
      EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.Max())) << part.Name() << " at width " << size.x;
    }
  }
}

}  // namespace
}  // namespace radever
