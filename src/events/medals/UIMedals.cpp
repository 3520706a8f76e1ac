/*
 * Drives the medal screen's tabs and pages from one shared page index. Both tab buttons receive it
 * in OnCreate, and while the screen is enabled a change moves the highlight and switches the
 * pages.
 */
#include "events/medals/UIMedals.h"

#include "engine/toolkit/Text.h"
#include "events/medals/MedalPages.h"

namespace radever {

void MedalPageBtn::InitUI(bool selected) { txtName->SetColor(selected ? colorSelected : colorUnselected); }

void MedalPageBtn::UpdateUI(bool selected) {
  if (selected != lastSelected) InitUI(selected);
}

void MedalPageSelector::UpdateUI(int id) {
  // Stops a slide still under way, so that two tweens do not pull at the same position.
  slide.Kill();
  slide = tween::LocalMove(GetNode(), Vec2{btns.at(id)->LocalPosition()}, 0.3f);
}

void UIMedals::Open(int page) {
  UI().ShowUI<UIMedals>([page](UIMedals& screen) { screen.Init(page); });
}

void UIMedals::OnCreate() {
  AbstractUIPanel::OnCreate();
  btnBack->onClick.Add(this, &UIMedals::OnESCClick);
  btnTreasureTour->Init(TreasureTourPage, pageIndex);
  btnDailyChallenge->Init(DailyChallengePage, pageIndex);
}

Task<> UIMedals::OnAnimationOut() {
  pageTreasureTour->UnloadAllBundles();
  co_return;
}

void UIMedals::OnPageIndexChanged(int index) {
  selector->UpdateUI(index);
  pageDailyChallenge->SetActive(index == DailyChallengePage);
  pageTreasureTour->SetActive(index == TreasureTourPage);
}

}  // namespace radever
