/*
 * Plays a hint over the board with copies of the tiles and a moving finger. Init clears the last
 * hint and builds the copies, then OnAnimationIn starts the looping demonstration and one of two
 * closing tasks: in play the next press closes the layer, in the tutorial a new pair does. Clear
 * ends both the loop and the task, and serves Init as well as OnAnimationOut.
 */
#include "screens/game/UIHintLayer.h"

#include <algorithm>

#include "board/commands/AidCommands.h"
#include "board/view/BoardOverlay.h"
#include "board/view/ImgTile.h"
#include "board/view/Tile.h"
#include "engine/Engine.h"
#include "engine/toolkit/Animator.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Raycast.h"
#include "engine/toolkit/Text.h"

namespace radever {

namespace {

// In seconds.
constexpr float TapReplay = 2.4f;
constexpr float DragReplay = 2.5f;
constexpr float SlideBegins = 0.5f;
constexpr float SlideEnds = 1.5f;

/// Of a finger that touches the screen.
constexpr float PressedScale = 0.8f;

}  // namespace

void UIHintLayer::OnCreate() {
  AbstractUIPanel::OnCreate();
  RegisterEvent<TilesPairedEvent>(this, [this] { ++tilesPairedCount; });
}

void UIHintLayer::Init(Hint shown) {
  Clear();
  hint = std::move(shown);
  // tilesForMoving and slides grow together, as PoseDrag reads both by one index.
  for (const HintedTile& tile : hint.moving) {
    tilesForMoving.push_back(&NewImageTile(tile));
    slides.push_back({overlay->ToLocal(tile.from), overlay->ToLocal(tile.to)});
  }
  for (const HintedTile& tile : hint.pairing) tilesForPairing.push_back(&NewImageTile(tile));
  BoardOverlay::Stack(overlay->GetNode().GetAllInChildren<ImgTile>());

  imgBlocker->SetColor(Color::Black().WithAlpha(hint.firstRun ? 0.5f : 0));
  babyHint->SetActive(!hint.firstRun);
  if (hint.firstRun) return;
  txtHint->SetText(SendCommand<CmdGetHintDesc>({hint.hintType, "<color=#1B8D63>", "<color=#3754A6>"}));
}

void UIHintLayer::Clear() {
  cts.Cancel();
  // The pose callbacks reach the copies through pointers, so the loop must stop before the copies
  // are destroyed.
  replay.Kill();
  for (const ImgTile* copy : overlay->GetNode().GetAllInChildren<ImgTile>()) copy->GetNode().DestroyNow();
  tilesForMoving.clear();
  tilesForPairing.clear();
  slides.clear();
  finger->SetScale(0);
  // CloseAfterPair may have left the group unseen and open to presses, so both are put back.
  CanvasGroup& group = GetCanvasGroup();
  group.SetAlpha(1);
  group.SetBlocksRaycasts(true);
}

ImgTile& UIHintLayer::NewImageTile(const HintedTile& tile) {
  auto& copy = Instantiate<ImgTile>(tileTemplate, &overlay->GetNode());
  overlay->Place(copy, tile.typeId, tile.from, hint.lossScale);
  // In play the real tile shows through; in the tutorial it is dimmed like the rest.
  copy.SetTileAlpha(hint.firstRun ? 1 : 0);
  return copy;
}

Task<> UIHintLayer::OnAnimationIn() {
  StartAnimation();
  // Clear has cancelled the old source, so the new task needs a fresh one for its token.
  cts = {};
  (hint.firstRun ? CloseAfterPair(cts.Token()) : CloseAtNextPress(cts.Token())).Forget();
  return {};
}

Task<> UIHintLayer::OnAnimationOut() {
  Clear();
  return {};
}

void UIHintLayer::StartAnimation() {
  if (tilesForMoving.empty()) return;
  const auto loop = [this](float duration, auto pose) {
    replay = tween::Value(*this, 0.f, duration, duration, pose).SetEase(Ease::Linear).SetLoops(Forever);
  };

  if (IsDrag()) {
    // A picture stays behind on the tile that the player is to take hold of.
    if (hint.firstRun) NewImageTile(hint.moving.front()).GetNode().SetSiblingIndex(0);
    return loop(DragReplay, [this](float time) { PoseDrag(time); });
  }

  std::vector<ImgTile*> tapped = tilesForPairing;
  tapped.insert(tapped.begin(), tilesForMoving.front());
  for (ImgTile* copy : tapped) hint.firstRun ? copy->SetYellowMaskAlpha(1) : copy->AutoTwinkle();
  // Each tile gets 2.4 seconds in turn. With two tiles the loop lasts 4.8: at 3.0 the index is 1
  // and the tap is 0.6 in, and at exactly 4.8 the index 2 wraps to 0 and stays within the list.
  loop(TapReplay * tapped.size(), [this, tapped](float time) {
    PoseTap(*tapped[static_cast<size_t>(time / TapReplay) % tapped.size()], std::fmod(time, TapReplay));
  });
}

void UIHintLayer::PoseTap(const ImgTile& tapped, float time) {
  const float presence = Phase(time, 0, 0.4f, Ease::OutBack) - Phase(time, 1.8f, 2.2f, Ease::InBack);
  const float press = Phase(time, 0.8f, 1.1f) - Phase(time, 1.1f, 1.4f);
  finger->SetPosition(tapped.GetNode().Position());
  finger->SetScale(presence * Lerp(1.f, PressedScale, press));
}

// Until 0.5 the copies lie unseen at their start, then they slide at 0.7 alpha until 1.5. On
// arrival the front one turns opaque and lights up with its partners, while the others that moved
// along stay at 0.7.
void UIHintLayer::PoseDrag(float time) {
  const float progress = Phase(time, SlideBegins, SlideEnds);
  const bool arrived = time >= SlideEnds;
  for (size_t i = 0; i < slides.size(); ++i) {
    tilesForMoving[i]->GetNode().SetLocalPosition(Lerp(slides[i].from, slides[i].to, progress));
    tilesForMoving[i]->SetTileAlpha(time >= SlideBegins ? 0.7f : 0);
  }

  ImgTile& dragged = *tilesForMoving.front();
  if (arrived) dragged.SetTileAlpha(1);
  dragged.SetYellowMaskAlpha(arrived ? 1 : 0);
  for (ImgTile* partner : tilesForPairing) partner->SetYellowMaskAlpha(arrived ? 1 : 0);

  finger->SetPosition(dragged.GetNode().Position());
  finger->SetScale(Phase(time, 0, SlideBegins, Ease::OutBack) * Lerp(PressedScale, 1.f, Phase(time, SlideEnds, 2)));
}

// These two are tasks, which see a press before it is dispatched, so the press itself reaches what lies below.

Task<> UIHintLayer::CloseAtNextPress(CancellationToken token) {
  // A press that brought up the hint could otherwise still count as down in this frame and close
  // it at once.
  co_await NextFrame(token);
  co_await WaitUntil([] { return CurrentInput().pointerWentDown; }, token);
  co_await OnHideAsync();
}

// Each round lets one accepted press through, waits for its release and then looks for a pair;
// without one the layer blocks presses again and shows the hint once more.
Task<> UIHintLayer::CloseAfterPair(CancellationToken token) {
  CanvasGroup& group = GetCanvasGroup();
  for (const int pairsBefore = tilesPairedCount; tilesPairedCount == pairsBefore;) {
    if (IsDrag()) replay.Restart();
    group.SetBlocksRaycasts(true);
    group.SetAlpha(1);
    // A choice of partners over the board takes the press that makes the pair.
    while (!AcceptPress() && tilesPairedCount == pairsBefore) co_await NextFrame(token);

    group.SetBlocksRaycasts(false);
    if (IsDrag()) group.SetAlpha(0);
    co_await WaitUntil([] { return !CurrentInput().pointerHeld; }, token);
    // The task runs before a release is dispatched, so a pair made by letting go can be counted
    // only by the next frame.
    co_await NextFrame(token);
  }
  co_await OnHideAsync();
}

bool UIHintLayer::AcceptPress() const {
  if (hint.canRayCastTiles.empty()) return true;
  if (!CurrentInput().pointerWentDown) return false;
  // An accepted press goes through this layer to the front of what lies under it, and a panel over the board keeps it.
  for (const RaycastHit& hit : RaycastAll(CurrentInput().pointer)) {
    // Hits on this layer itself are passed over. The first one outside it decides, and if that is
    // no tile the press is refused.
    if (hit.node->IsWithin(GetNode())) continue;
    Tile* tile = hit.node->Get<Tile>();
    if (!tile) return false;
    const bool allowed = std::ranges::count(hint.canRayCastTiles, Ref<Tile>{tile}) > 0;
    if (!allowed && hint.wrongTileClick) hint.wrongTileClick();
    return allowed;
  }
  return false;
}

}  // namespace radever
