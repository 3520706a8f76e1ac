/*
 * Presents the tour map and starts play from it. On each showing OnAnimationIn settles the offline
 * state first, then sets the buttons, reloads the scroller and jumps to the current node. The
 * scroller asks this panel for the cell count, size and views, and reports cells that come and go,
 * which decides whether the button back to the current node is shown.
 */
#include "events/tour/map/UITreasureTourMap.h"

#include "board/commands/StartCommands.h"
#include "board/saves/IGameSaveService.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/TreasureTourAssets.h"
#include "events/tour/bundles/BundleCommands.h"
#include "events/tour/map/TreasureTourMapCellItem.h"
#include "player/audio/IAudioService.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/MessageCommands.h"

namespace radever {

class UIMain;

void UITreasureTourMap::OnCreate() {
  AbstractUIPanel::OnCreate();
  btnBack->onClick.Add(this, &UITreasureTourMap::OnESCClick);
  btn2Current->onClick.Add(this, [this] { JumpToCurrent(0.6f); });
  btnPlay->onClick.Add(this, &UITreasureTourMap::OnPlayClick);
  scroller->SetDelegate(this);
  scroller->CellViewVisibilityChanged.Add(this, &UITreasureTourMap::OnCellVisibilityChanged);
}

Task<> UITreasureTourMap::OnAnimationIn() {
  const bool offline = SendCommand<CmdUpdateOfflineModeState>();
  goTimer->SetActive(!offline);
  if (!offline && tour->WeekCanPopFlag().Value() == tour->CurrentWeek().Value()) tour->WeekCanPopFlag().SetValue(0);

  btnPlay->SetActive(!tour->WeekUpdateRequired() && !tour->WeekAllLevelsDone());
  const bool saved = GetService<IGameSaveService>().HasTreasureTourSave() != nullptr;
  txtPlayBtn->SetText(GetService<ILocalizationService>().Get(saved ? "continue" : "play"));

  // Reloading comes before the jump, which needs the cells of the present data. The button is
  // hidden in between, because the view is about to stand on the current node.
  scroller->ReloadData();
  btn2Current->SetActive(false);
  JumpToCurrent(0);
  co_return;
}

void UITreasureTourMap::JumpToCurrent(float seconds) {
  const auto [cell, node] = tour->CurrentCeilIndex();
  // The cell offset is 0.75 for node 0, 0.5 for node 1, 0.25 for node 2 and 0 for node 3, as
  // higher nodes lie closer to the cell's top. Zero seconds means an immediate jump.
  scroller->JumpToDataIndex(cell, {.scrollerOffset = 0.5f,
                                   .cellOffset = 0.75f * (1 - Clamp01(node / 3.f)),
                                   .tweenType = seconds > 0 ? TweenType::linear : TweenType::immediate,
                                   .tweenTime = seconds});
}

void UITreasureTourMap::OnCellVisibilityChanged(IInfiniteScrollerCellView& view) {
  // Relies on the flag that SetData stored, so other cells passing by leave the button alone.
  if (dynamic_cast<TreasureTourMapCellItem&>(view).IsCurrentCeil()) btn2Current->SetActive(!view.Active());
}

void UITreasureTourMap::OnPlayClick() {
  // Checked again on the tap, because the answer may have changed since OnAnimationIn set the
  // button.
  if (!tour->WeekUpdateRequired()) return SendCommand<CmdMainTreasureTourPlay>();
  SendCommand<CmdPopMsg>(GetService<ILocalizationService>().Get("treasure_tour_update_require"));
}

void UITreasureTourMap::OnESCClick() {
  GetService<IAudioService>().ChangeBgm(AudioKey::bgm).Forget();
  UI().ShowThenClosePrev<UIMain>();
}

int UITreasureTourMap::GetNumberOfCells(InfiniteScroller&) { return tour->GroupCount(); }

float UITreasureTourMap::GetCellViewSize(InfiniteScroller&, int) { return TreasureTourMapCellItem::Height; }

IInfiniteScrollerCellView* UITreasureTourMap::GetCellView(InfiniteScroller&, int dataIndex, int) {
  // The view may have served another index before, hence the full SetData on every request.
  auto* cell = scroller->GetCellView<TreasureTourMapCellItem>(cellTemplate);
  cell->SetData(dataIndex);
  return cell;
}

void TreasureTourMapBtmBg::Refresh() {
  const TreasureTourAssets* week = OnlineWeek();
  ShowAtOwnSize(GetNode().Require<Image>(), week && week->btmBg ? week->btmBg : defaultBtmBg);
}

}  // namespace radever
