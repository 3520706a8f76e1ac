#pragma once

#include "board/model/GameMode.h"
#include "framework/BindableProperty.h"
#include "framework/locator/ICanGetLocator.h"

namespace radever {

enum class PanelWhere;

/// The level that the player is on in the Normal or the Hard series, which the flows treat alike.
class NumberedLevel : private ICanGetLocator {
 public:
  explicit NumberedLevel(GameMode mode) : hard(mode == GameMode::Hard) {}

  /// Deals it anew.
  void Start() const;
  /// Moves the series on to its next level; the highest stays where it is.
  void Advance() const;

  // To analytics.
  void ReportEnd(bool win) const;
  void ReportDeath() const;
  void ReportRestart(PanelWhere where) const;

 private:
  BindableProperty<int>& Number() const;
  void Report(auto normalEvent, auto hardEvent, auto... details) const;

  bool hard;
};

}  // namespace radever
