/*
 * Wires the buttons that open the medal screen. The main menu's button also ties its visibility to
 * two progress properties, which share one handler.
 */
#include "events/medals/MedalButtons.h"

#include "board/levels/INormalLevelService.h"
#include "events/medals/UIMedals.h"
#include "screens/guide/IGuideService.h"

namespace radever {

void BtnMedal::OnCreate() {
  GetNode().Require<Button>().onClick.Add(this, [this] { UIMedals::Open(id); });
}

void BtnMainMedal::OnCreate() {
  BtnMedal::OnCreate();
  GetService<IGuideService>().GuideFirstRunDone().Register(this, &BtnMainMedal::UpdateVisibility);
  // Invoking on the last registration sets the first state as well: 10 finished levels hide the
  // button, 11 show it.
  GetService<INormalLevelService>().FinishedTotalLevel().RegisterAndInvoke(this, &BtnMainMedal::UpdateVisibility);
}

void BtnMainMedal::UpdateVisibility() {
  constexpr int LevelsWithoutMedals = 10;
  SetActive(GetService<IGuideService>().GuideFirstRunDone().Value() &&
            GetService<INormalLevelService>().FinishedTotalLevel().Value() > LevelsWithoutMedals);
}

}  // namespace radever
