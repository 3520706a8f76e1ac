#pragma once

#include "framework/guide/GuideManager.h"
#include "screens/guide/IGuideService.h"

namespace radever {

class AbstractUIPanel;

class GuideService final : public AbstractService, public GuideManager, public IGuideService {
 public:
  void Init() override;
  void DeInit() override;
  BindableProperty<bool>& GuideFirstRunDone() override { return guideFirstRunDone; }

 private:
  static constexpr std::string_view GuideFirstRunKey = "GuideFirstRun";

  IPrefs& Prefs() const override;
  IGuidePage& CreatePage() override;
  void OnShow(AbstractUIPanel& panel);

  BindableProperty<bool> guideFirstRunDone{false};
};

}  // namespace radever
