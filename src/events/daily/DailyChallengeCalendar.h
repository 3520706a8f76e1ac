#pragma once

#include <vector>

#include "events/daily/IDailyChallengeService.h"
#include "ui/scroller/InfiniteScroller.h"

namespace radever {

class Button;
class DailyChestBar;
class Image;
class Text;

/// This month and the eleven before it, a page each. Turning to a page selects the day that the month prefers, and
/// brings the title, the chests and the medal up to date.
class DailyChallengeCalendar final : public GameComponent, public IInfiniteScrollerDelegate {
 public:
  /// Opens on the selected day's month, or on today's if that one is no longer shown.
  void Init();

  int GetNumberOfCells(InfiniteScroller&) override { return MaxMonth; }
  float GetCellViewSize(InfiniteScroller&, int) override { return monthTemplate.Size().x; }
  IInfiniteScrollerCellView* GetCellView(InfiniteScroller& list, int dataIndex, int cellIndex) override;

  Text* txtYearMonth = nullptr;
  Button* btnPrev = nullptr;
  Button* btnNext = nullptr;
  DailyChestBar* dailyChestBar = nullptr;
  Image* imgIcon = nullptr;
  CellTemplate monthTemplate;
  InfiniteScroller* scroller = nullptr;

 private:
  static constexpr int MaxMonth = 12;

  void OnCreate() override;
  void OnCurrentDateChange(const DateTime& date);

  void Step(int monthsAhead);
  /// A month that is not shown stands for the last one.
  void TurnTo(DateTime month, InfiniteScroller::Jump jump);
  void OnScrollerSnapped(IInfiniteScrollerCellView* cell);
  void UpdateOtherComponents(DateTime date, Vec3 playedDayPosition);

  IDailyChallengeService& daily = GetService<IDailyChallengeService>();
  /// The selection that the screen opened with: after a win, the day that was played.
  DateTime lastSelectedDate;
  /// Their first days, oldest first.
  std::vector<DateTime> months;
};

}  // namespace radever
