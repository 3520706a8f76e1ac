/*
 * Shows a medal as won or still locked, and answers a tap on a locked one with a wobble. Init can
 * run again on the same object when its map cell is refilled, so both it and OnClick first finish
 * the tween under this id, which brings the scale back to 1.
 */
#include "events/tour/map/TreasureTourMedal.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/tween/Tween.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/WeekViews.h"
#include "platform/Log.h"
#include "screens/menu/LevelLockComponent.h"
#include "ui/kit/Kit.h"

namespace radever {

void TreasureTourMedal::OnCreate() { btn->onClick.Add(this, &TreasureTourMedal::OnClick); }

void TreasureTourMedal::Init(int id, bool done) {
  auto& assets = GetService<ITreasureTourAssetService>();
  // Without assets there is no icon to draw, and the medal keeps its earlier look.
  if (!assets.CurrentAssets().Value()) return Log::Error("CurrentAssets is null.");
  tween::Kill(this, /*complete=*/true);

  const bool last = id == ITreasureTourService::MedalsPerWeek - 1;
  const int week = GetService<ITreasureTourService>().CurrentWeek().Value();
  ShowAtOwnSize(*img, assets.GetMedalIcon(week, id), last ? 0.6f : 0.5f);
  img->SetColor(done ? Color::White() : Color{0.5f, 0.5f, 0.5f});
  // A won medal takes no taps, so OnClick runs with the lock visible.
  btn->SetInteractable(!done);
  locker->SetActive(!done);
}

void TreasureTourMedal::OnClick() {
  tween::Kill(this, /*complete=*/true);
  Node& medal = GetNode();
  // Takes 0.6 seconds in all. The last step must end on 1, the size that completing the sequence
  // early leaves behind.
  Sequence{*this}
      .Append(tween::Scale(medal, 0.8f, 0.1f))
      .Append(tween::Scale(medal, 1.2f, 0.2f))
      .Append(tween::Scale(medal, 0.9f, 0.2f))
      .Append(tween::Scale(medal, 1, 0.1f))
      .SetId(this);
  locker->Shake();
}

Draft TreasureTourMedalLayout() {
  const Draft root = kit::Pressable("TreasureTourMedal", Draft{}.Size(220, 260), {.springs = false});
  auto& medal = root.Add<TreasureTourMedal>();
  return root.Bind(medal.btn).Children({
      kit::Picture("tour_plinth"),
      kit::Picture({}).Pivot(Anchor::Bottom).At(0, -62).Scaled(1.5f).Bind(medal.img),
      LockerLayout(84).At(70, -14).Bind(medal.locker),
  });
}

}  // namespace radever
