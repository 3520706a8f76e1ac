#pragma once

#include <optional>

#include "board/model/Move.h"
#include "screens/guide/AbstractGuide.h"

namespace radever {

class IAnalyticsService;

/// The tutorial: five hinted pairs on a fixed board, and then level 1.
class GuideFirstRun final : public AbstractGuide {
 public:
  /// The pairs made since it started.
  static inline int step = 0;

  std::string Key() const override { return "guide_first_run"; }
  Task<> Start() override;
  void OnFinished() override;
  void OnStopped() override;

 private:
  Task<> PhaseCo();
  void ClickHint();
  void UpdateText(HintType type);
  bool IsHintShown() const;
  void OnGameWin() { won = true; }
  void OnTilesPaired();

  IAnalyticsService& analytics = GetService<IAnalyticsService>();
  std::string txtDesc, txtTitle;
  /// The type whose texts are on the screen.
  std::optional<HintType> lastHintType;
  bool won = false;
};

}  // namespace radever
