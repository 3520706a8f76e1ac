/*
 * Checks which nodes lie under a point and which of them hear presses, drags and clicks. Drafts
 * are shown on the canvas, or a Tile is put into the world behind it, and pointer helpers then
 * press, move and release. Results are read from the shared click counter, from a Recorder's list,
 * or directly from raycasts. Several cases change the scene between press and release, because the
 * target of a press has to survive that.
 */
#include "engine/toolkit/EventSystem.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Collider.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/RectMask.h"
#include "support/CanvasTest.h"

namespace radever {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down the events in the order in which they arrive, so that a test can compare the whole
// sequence. With the threshold of 4, a move of 2 is still a press and a move of 6 is a drag.
struct Recorder : Component, PressHandler, DragHandler {
  float DragThreshold() const override { return 4; }
  void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
  void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
  void OnDrag(const PointerEvent&) override { heard.push_back("drag"); }
  void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }

  std::vector<std::string> heard;
};

class EventSystemTest : public CanvasTest {
 protected:
  // The counter belongs to the fixture, so clicks on several buttons of one test add up. This
  // listener is added first and has counted before one that a test adds later runs.
  Draft CountingButton() {
    const Draft draft = Draft{"button"}.Size(200, 200);
    draft.Add<Button>().onClick.Add([this] { ++clicks; });
    return draft;
  }
  static Draft Box(std::string name) { return Draft{std::move(name)}.Size(200, 200).With<Image>(); }
  // The image is fully clear but still takes presses, and its own canvas on the Blocker layer
  // lifts it above the nodes shown before.
  Node& Blocker() {
    return Show(Draft{"blocker"}
                    .Stretch()
                    .With<Canvas>({.layer = SortingLayer::Blocker})
                    .With<Image>({.color = Color::Clear()}));
  }
  // One world unit wide and centred on the origin, which lies under Middle, so its edges are at
  // -0.5 and 0.5.
  static Recorder& Tile() {
    return Instantiate<Recorder>(Draft{"tile"}.Size(1, 1).OnLayer(Layer::Game).With<Collider>().With<Recorder>());
  }
  static std::vector<std::string> HitsAt(Vec2 point) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : RaycastAll(point)) names.push_back(hit.node->Name());
    return names;
  }

  int clicks = 0;
};

TEST_F(EventSystemTest, HitsComeInDrawingOrderAndObeyGroupsMasksAndScale) {
  Show(Box("raised").With<Canvas>({.order = 5}));
  Show(Box("parent").Child(Box("child")));
  Show(Box("transparent").With<CanvasGroup>({.alpha = 0}));
  Show(Draft{}.With<CanvasGroup>({.blocksRaycasts = false}).Child(Box("in an open group")));
  // The mask covers x 35 to 85, while its child would reach from -40 to 160. The child must
  // therefore be missed at Middle and hit 60 to the right.
  Show(Draft{}.Size(50, 50).At(60, 0).With<RectMask>().Child(Box("masked")));
  Show(Box("squashed").Scaled(0));
  Show(Box("hidden").Inactive());
  Tile();

  // The order of 5 beats being shown first, later siblings come before earlier ones, a child comes
  // before its parent, and the world comes last. An alpha of 0 doesn't stop a hit, but a scale of
  // 0 does.
  EXPECT_THAT(HitsAt(Middle), ElementsAre("raised", "transparent", "child", "parent", "tile"));
  EXPECT_THAT(HitsAt(Middle + Vec2{60, 0}), testing::Contains("masked"));
}

TEST_F(EventSystemTest, AClickNeedsAnUncoveredInteractableButtonUnderTheRelease) {
  Node& button = Show(CountingButton().With<CanvasGroup>().Child(Box("icon").At(150, 0)));
  // The button ends at 100 and the icon covers 50 to 250, so this press lands on the child alone
  // and has to be passed up to the button.
  Tap(Middle + Vec2{200, 0});
  EXPECT_EQ(clicks, 1) << "a press on a child counts";

  // From here on the count must stay at 1: the release is off the button, then the group is not
  // interactable, then the blocker covers the button before the release.
  Drag(Middle, Middle - Vec2{300, 0});
  button.Require<CanvasGroup>().SetInteractable(false);
  Tap(Middle);
  EXPECT_THAT(Buttons(), IsEmpty());
  button.Require<CanvasGroup>().SetInteractable(true);
  Down(Middle);
  Blocker();
  Up();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonThatShrinksAwayFromThePressIsStillClicked) {
  Show(Box("background").Scaled(4));
  Node& button = Show(CountingButton());
  // The press is 97 from the centre, within the half width of 100. At scale 0.9 the edge moves in
  // to 90 and the release falls on the background, yet the click must count because the pointer
  // itself stayed where it was.
  Down(Middle + Vec2{97, 0});
  button.SetScale(0.9f);
  Up();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ANodeMayBeDestroyedDuringItsOwnPressOrClick) {
  for (const auto destroy : {&Node::Destroy, &Node::DestroyNow}) {
    const Ref<Node> button = Show(CountingButton());
    // The node goes away inside its own click, once by Destroy and once by DestroyNow, and the Ref
    // must then read as empty.
    button->Require<Button>().onClick.Add([&] { ((*button).*destroy)(); });
    Tap(Middle);
    EXPECT_FALSE(button);
  }
  Node& button = Show(CountingButton().With<Recorder>());
  Down(Middle);
  // Destroyed while held. The Recorder makes the button a drag target too, so the moves and the
  // release must all cope with a target that is gone, and the count stays at the 2 from the loop.
  button.Destroy();
  Move(Middle + Vec2{50, 0});
  Move(Middle);
  Up();
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AFailingClickIsReportedAndTheNextOneWorks) {
  // Both taps throw, so two failures are announced. The count of 2 shows that the first failure
  // did not disable the button.
  ExpectFailures(2);
  Show(CountingButton()).Require<Button>().onClick.Add([] { throw std::runtime_error("broken"); });
  Tap(Middle);
  Tap(Middle);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ATileIsDraggedInTheFrameOfTheMoveAndAlwaysHearsTheEnd) {
  Recorder& tile = Tile();
  Down(Middle);
  Move(Middle + Vec2{2, 0});
  EXPECT_THAT(tile.heard, ElementsAre("down"));
  Move(Middle + Vec2{6, 0});
  EXPECT_THAT(tile.heard, ElementsAre("down", "begin", "drag"));
  // Even an inactive tile must hear "up" and "end", or a drag that has begun could not be finished
  // by its handler.
  tile.SetActive(false);
  Up();
  EXPECT_THAT(tile.heard, ElementsAre("down", "begin", "drag", "up", "end"));
}

TEST_F(EventSystemTest, TheBlockerStopsPressesOnTheBoardButNotRays) {
  Recorder& tile = Tile();
  Blocker();
  Tap(Middle);
  EXPECT_THAT(tile.heard, IsEmpty());
  // Collider rays look at colliders on the layers of the mask and pay no heed to the canvas above.
  // 0.4 lies inside the tile's half width of 0.5 and 0.6 outside it.
  EXPECT_EQ(Collider::Raycast({0.4f, 0}, MaskOf(Layer::Game)), tile.GetNode().Get<Collider>());
  EXPECT_EQ(Collider::Raycast({0.6f, 0}, MaskOf(Layer::Game)), nullptr);
  EXPECT_EQ(Collider::Raycast({0.4f, 0}, MaskOf(Layer::UI)), nullptr);
}

TEST_F(EventSystemTest, TheCanvasFollowsTheWindowAndPressesFollowTheCanvas) {
  Show(CountingButton().Pin(Anchor::TopRight));
  device.Window().Resize({1600, 960});
  Frames();
  EXPECT_EQ(canvas.Size(), Vec2(3200, 1920));
  // The canvas has two units to a pixel here, so the button of 200 takes 100 pixels: x 1500 to
  // 1600 and y 860 to 960. 1505 is inside and 1495 is not.
  Tap(Vec2{1505, 865});
  Tap(Vec2{1495, 865});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace radever
