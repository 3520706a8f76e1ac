/*
 * Runs the popup for a new week and its banner. The play button opens the map if the current
 * assets are loaded, and otherwise closes the popup with a message.
 */
#include "events/tour/weeks/UITreasureTourNewPop.h"

#include "engine/Engine.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "platform/Http.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/MessageCommands.h"
#include "screens/flow/FlowEvents.h"

namespace radever {

class UITreasureTourMap;

void UITreasureTourNewPop::OnCreate() {
  PopUIPanel::OnCreate();
  btnPlay->onClick.Add(this, &UITreasureTourNewPop::OnPlayClick);
}

void UITreasureTourNewPop::OnPlayClick() {
  // Sent before the check, so it goes out whether the map opens or the popup merely closes.
  SendEvent(CancelEntryMainEvent{});
  if (GetService<ITreasureTourAssetService>().CurrentAssets().Value())
    return UI().ShowThenClosePrev<UITreasureTourMap>();

  const char* cause = CurrentDevice().Http().IsReachable() ? "bundles_not_ready" : "internet_error";
  SendCommand<CmdPopMsg>(GetService<ILocalizationService>().Get(cause));
  UI().Back();
}

void TreasureTourNewPopBg::Refresh() {
  // With no week loaded, the empty sprite replaces any earlier banner.
  ShowAtOwnSize(GetNode().Require<Image>(), LoadedWeek() ? LoadedWeek()->newPopBg : Sprite{});
}

}  // namespace radever
