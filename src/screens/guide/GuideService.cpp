#include "screens/guide/GuideService.h"

#include <array>

#include "engine/toolkit/Canvas.h"
#include "framework/assets/IAssetService.h"
#include "framework/prefs/IPrefService.h"
#include "screens/guide/GuidePage.h"
#include "ui/panels/AbstractUIPanel.h"
#include "ui/panels/IUIService.h"

namespace radever {
namespace {

/// Above the game screen and its hint layer, below their pop-ups.
constexpr int GuideLayerOrder = 7;
constexpr std::array PanelsOfPlay{"UIGame", "UIRwd", "UIHintLayer", "UIMultiPair", "UIBeforeOpenAd", "UISkipConfirm"};

}  // namespace

void GuideService::Init() {
  GetService<IPrefService>().Persist(guideFirstRunDone, GuideFirstRunKey);
  GetService<IUIService>().OnShow.Add(this, &GuideService::OnShow);
}

void GuideService::DeInit() { GetService<IUIService>().OnShow.Remove(this, &GuideService::OnShow); }

IPrefs& GuideService::Prefs() const { return GetService<IPrefService>(); }

IGuidePage& GuideService::CreatePage() {
  Canvas& layer = GetService<IUIService>().GetCustomLayerCanvas("GuideLayer", GuideLayerOrder);
  return Instantiate<GuidePage>(GetService<IAssetService>().Load<Template>("GuidePage"), &layer.GetNode());
}

void GuideService::OnShow(AbstractUIPanel& panel) {
  if (std::ranges::count(PanelsOfPlay, panel.ClassName()) == 0) StopGuide();
}

}  // namespace radever
