/*
 * Keeps checking whether the game covers a native ad's place, and has the ad loaded, shown or
 * hidden. The check is an endless routine that starts with OnCreate and first waits until the
 * player counts as an offer-wall user. It casts at one point of the place and asks whether the
 * topmost canvas hit is this very node. Calls of SetNativeAdShow can overlap while an ad loads,
 * and isShow carries the last wish across.
 */
#include "services/ads/native/NativeAdObject.h"

#include <cmath>

#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/Inspection.h"
#include "engine/toolkit/Raycast.h"
#include "platform/Log.h"
#include "services/ads/IADService.h"
#include "services/ads/native/UniNativeAdObject.h"
#include "services/analytics/IAnalyticsManager.h"
#include "services/attribution/IAttributionStatusService.h"

namespace radever {
namespace {

/// The grid's lines begin at the whole pixel before `min`; this is the last of them short of the far edge.
float LastGridLine(float min, float length, int divisions) {
  // With min 10, length 100 and 5 divisions the result is 10 + 100 * 4 / 5 = 90. With min 10.5 the
  // lines also start at 10, one more fits, and it is 110, still short of the edge at 110.5.
  const float first = std::trunc(min);
  return first + length * (first < min ? divisions : divisions - 1) / divisions;
}

// Layer 2 with order 5 gives 2005. The layer decides only while orders stay within 0 to 999.
int GetCanvasOrder(const SortKey& key) { return static_cast<int>(key.layer) * 1000 + key.order; }

}  // namespace

void NativeAdObject::OnCreate() {
  view = GetNode().GetInChildren<UniNativeAdObject>();
  UpDateCheckIsTopComponent().Forget();
}

Task<> NativeAdObject::UpDateCheckIsTopComponent() {
  co_await WaitUntil([this] { return attributionStatusService->IsOfferWallUser(); });
  while (true) {
    co_await NextFrame();
    const bool onTop = IsTopComponentInRect(GetNode());
    if (view->isHidden() != onTop) SetNativeAdShow(onTop).Forget();
    co_await NextFrame();
  }
}

Task<> NativeAdObject::SetNativeAdShow(bool show) {
  isShow = show;
  if (!isload) {
    // A call made during loading only leaves its wish in isShow; the call that loads reads it
    // afterwards.
    if (std::exchange(isloading, true)) co_return;
    co_await adService->ShowNativeAd(*view);
    isload = true;
    isloading = false;
  }
  Log::Error("show:{}", TrueOrFalse(isShow));
  if (!isShow) co_return view->HideAd();
  co_await NextFrame();
  view->ShowAd();
}

bool NativeAdObject::IsTopComponentInRect(const Node& rect) const {
  const Rect area = ScreenRectOf(rect);
  // A line that falls on the very edge would meet the rectangle or miss it by a rounding error.
  const Vec2 point = glm::min(Vec2{LastGridLine(area.min.x, area.size.x, AdoptingPrecision),
                                   LastGridLine(area.min.y, area.size.y, AdoptingPrecision)},
                              area.Max() - 0.5f);
  std::vector<RaycastHit> hits = RaycastAll(point);
  std::erase_if(hits, [](const RaycastHit& hit) { return !hit.node->GetInParents<Canvas>(); });
  const auto top = std::ranges::max_element(hits, {}, [](const RaycastHit& hit) { return GetCanvasOrder(hit.key); });
  // No hit at all counts as not being on top.
  return top != hits.end() && top->node == &rect;
}

}  // namespace radever
