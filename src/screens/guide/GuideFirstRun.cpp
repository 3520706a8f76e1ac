#include "screens/guide/GuideFirstRun.h"

#include <array>

#include "board/IBoardDataService.h"
#include "board/commands/AidCommands.h"
#include "board/commands/StartCommands.h"
#include "engine/Engine.h"
#include "player/localization/ILocalizationService.h"
#include "screens/flow/FlowEvents.h"
#include "screens/game/UIHintLayer.h"
#include "screens/guide/GuidePage.h"
#include "screens/guide/IGuideService.h"
#include "services/ads/IADService.h"
#include "services/analytics/IAnalyticsService.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

/// For each step, which of the valid moves it teaches. The tutorial's board was made to fit.
constexpr std::array<size_t, 5> Lessons{2, 12, 0, 3, 0};
constexpr int LastStep = Lessons.size() - 1;

constexpr Rect rectDesc{{0, -397}, {1080, 150}};
constexpr Rect rectTitle{{0, -267}, {1080, 150}};

}  // namespace

Task<> GuideFirstRun::Start() {
  step = 0;
  RegisterEvent<GameWinEvent>(this, &GuideFirstRun::OnGameWin);
  RegisterEvent<TilesPairedEvent>(this, &GuideFirstRun::OnTilesPaired);
  analytics.OnGuideStart();
  SendCommand<CmdStartFirstRun>();
  co_await PhaseCo();
}

Task<> GuideFirstRun::PhaseCo() {
  won = false;
  page->ShowSkipButton();
  while (!won) {
    ClickHint();
    // The hint layer hides itself only after a pair.
    co_await NextFrame();
    co_await WaitUntil([this] { return !IsHintShown() && !CurrentInput().pointerHeld; });
  }
  {
    const auto lock = ui.GetLockInputScope();
    page->RunRoutine(page->HideText(page->goTextBlock, 0.3f));
    co_await page->HideText(page->goTextBlock2, 0.3f);
  }
  // The win holds a lock of its own until the last pair has spun away.
  co_await WaitUntil([this] { return !ui.IsLockInput(); });
  SendCommand<CmdStartNormalLevel>({.level = 1});
}

void GuideFirstRun::ClickHint() {
  const auto& moves = GetService<IBoardDataService>().ValidMoves();
  if (moves.empty()) return;
  const size_t lesson = Lessons[std::min(step, LastStep)];
  auto hint = MakeHintEvent(*this, moves[lesson < moves.size() ? lesson : 0]);
  if (!hint) return;

  UpdateText(hint->hintType);
  hint->firstRun = true;
  hint->wrongTileClick =
      Handler<>{this, [this] { analytics.OnGuideError(step + 1, static_cast<int>(ErrorType::ClickOthers)); }};
  SendEvent(*hint);
}

void GuideFirstRun::UpdateText(HintType type) {
  const auto& texts = localizationService;
  if (type >= HintType::DragHorizontal) {
    txtTitle = texts.Get("drag_desc", "<color=#F93434>", "</color>");
    txtDesc = texts.Get(Key() + "_2");
  } else if (type != HintType::TapMultiple) {
    txtTitle = texts.Get("tap_desc", "<color=#79FF00>", "</color>");
    txtDesc = texts.Get(Key() + (type >= HintType::TapHorizontalFar ? "_1" : "_0"));
  }
  if (step == LastStep) txtDesc = texts.Get("guide_end_desc");
  if (std::exchange(lastHintType, type) == type) return;

  page->RunRoutine(page->ShowText(page->goTextBlock, txtDesc, rectDesc, Anchor::Center, Anchor::Center, 0.5f));
  page->RunRoutine(page->ShowText(page->goTextBlock2, txtTitle, rectTitle, Anchor::Center, Anchor::Center, 0.5f));
  page->UpdateProgress(fmt::format("{} {}/5", texts.Get("tutorial"), step + 1));
}

bool GuideFirstRun::IsHintShown() const {
  const auto* layer = ui.GetUI<UIHintLayer>();
  return layer && layer->IsShow();
}

void GuideFirstRun::OnTilesPaired() { analytics.OnGuideStep(++step); }

void GuideFirstRun::OnFinished() {
  UnRegisterEvent<GameWinEvent>(this, &GuideFirstRun::OnGameWin);
  UnRegisterEvent<TilesPairedEvent>(this, &GuideFirstRun::OnTilesPaired);
  GetService<IGuideService>().GuideFirstRunDone().SetValue(true);
  GetService<IADService>().SetBanner(true);
}

void GuideFirstRun::OnStopped() {
  if (IsHintShown()) ui.GetUI<UIHintLayer>()->OnHideAsync().Forget();
}

}  // namespace radever
