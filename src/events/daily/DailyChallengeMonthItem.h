#pragma once

#include <optional>
#include <vector>

#include "framework/time/DateTime.h"
#include "ui/scroller/InfiniteScrollerCellView.h"
#include "ui/widgets/BindablePropertyButton.h"

namespace radever {

class CanvasGroup;
class Image;
class Text;

/// A day on a page of the calendar. A day that has not come yet cannot be selected.
class DailyChallengeDayItem final : public BindablePropertyButton<DateTime> {
 public:
  /// The places before and after a month's days are not visible.
  void Init(bool isVisible, DateTime date, BindableProperty<DateTime>& property);
  /// In the world, if this is the visible button of that date.
  std::optional<Vec3> TryGetPositionOfDate(DateTime date) const;

  Image* imgTile = nullptr;
  Text* txtDay = nullptr;
  Node* goFinished = nullptr;
  Node* goSelected = nullptr;
  CanvasGroup* cg = nullptr;
  Color colorSelected, colorLocked, colorUnlocked;

 private:
  void InitUI(bool selected) override;
  void UpdateUI(bool selected) override;
  bool CanSelected() override { return canSelect; }
  void DrawSelection(bool selected);

  bool visible = false;
  bool canSelect = false;
  bool finished = false;
};

/// A page of the calendar: six weeks that begin on Sunday.
class DailyChallengeMonthItem final : public InfiniteScrollerCellView {
 public:
  static constexpr int DaysInWeek = 7;
  static constexpr int Weeks = 6;

  void UpdateCalendar(DateTime monthDate);
  /// The unfinished day nearest to the month's saved game, or else to its last playable day.
  DateTime PreferDate() const { return preferDate; }
  /// In the world; zero for a date of another month.
  Vec3 GetDateItemPos(DateTime date) const;

  Template dayTemplate;

 private:
  void OnCreate() override;

  std::vector<DailyChallengeDayItem*> dayItems;
  DateTime preferDate;
};

}  // namespace radever
