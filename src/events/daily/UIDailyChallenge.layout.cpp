/*
 * Builds the Daily Challenge's screen from small draft functions, one for each part, and binds the
 * nodes to the components that drive them. The calendar component sits on the screen's body, and
 * the sheet, the medal and the chest bar are bound to its fields. Days and months are passed on as
 * functions, to be built when the scroller and the pages need them. Texts and sprites that depend
 * on the date are left for those components to fill in.
 */
#include "events/daily/UIDailyChallenge.h"

#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/RectMask.h"
#include "engine/toolkit/ScrollRect.h"
#include "engine/toolkit/Text.h"
#include "events/daily/DailyChallengeCalendar.h"
#include "events/daily/DailyChallengeMonthItem.h"
#include "events/daily/DailyChestBar.h"
#include "ui/kit/Kit.h"
#include "ui/scroller/FlickSnap.h"

namespace radever {
namespace {

// Taken from the page's own constant, because UpdateCalendar counts the days in rows of this
// length.
constexpr int Columns = DailyChallengeMonthItem::DaysInWeek;
constexpr Vec2 DayCell{132, 126};
constexpr float PageMargin = 12;
// Seven cells of 132 and two margins of 12 make 948; six rows of 126 and the margins make 780.
constexpr Vec2 PageSize{DayCell.x * Columns + 2 * PageMargin,
                        DayCell.y* DailyChallengeMonthItem::Weeks + 2 * PageMargin};
// Shared by the crown on the bar and the flying one, so that the second lands on the first without
// a jump in size.
constexpr Vec2 CrownSize{116, 97};

Draft DayLayout() {
  // The root has the size of a grid cell, so the whole cell takes the tap and not just the tile.
  const Draft root = kit::Pressable("Day", Draft{}.Size(DayCell));
  auto& day = root.Add<DailyChallengeDayItem>();
  day.colorSelected = Color::White();
  day.colorUnlocked = kit::palette::Ink;
  day.colorLocked = Color::Hex(0x80603A);
  // The CanvasGroup lets InitUI hide a blank day while it keeps its cell. The children are in
  // drawing order: the tile, the selection over it, then the number and the crown.
  return root.With<CanvasGroup>().Bind(day.cg).Children({
      kit::Picture("day_open").Bind(day.imgTile),
      kit::Picture("day_selected").Bind(day.goSelected),
      kit::DynamicLabel({.size = 50, .width = 100}).At(0, 3).Bind(day.txtDay),
      kit::Picture("crown", {58, 48}).At(-38, 44).Rotated(22).Bind(day.goFinished),
  });
}

Draft MonthLayout() {
  // The grid places the buttons in the order in which OnCreate made them, which is what puts each
  // date under its weekday.
  const Draft root = Draft{"Month"}.Size(PageSize).With<GridLayoutGroup>(
      {.cellSize = DayCell, .columns = Columns, .padding = Insets::Sides(PageMargin, PageMargin)});
  auto& month = root.Add<DailyChallengeMonthItem>();
  month.cellIdentifier = "DailyChallengeMonthItem";
  // The page calls for this 42 times when it is created.
  month.dayTemplate = DayLayout;
  return root;
}

Draft Weekdays() {
  // A label is 132 - 8 = 124 wide and the spacing adds 8, so the labels keep the step of the day
  // columns below.
  const Draft row = kit::Row({.spacing = 8});
  for (int day = 0; day < Columns; ++day) {
    // Day 0 is Sunday and day 6 Saturday; the weekend has its own colour.
    const Color color = day == 0 || day == Columns - 1 ? kit::palette::Lacquer : kit::palette::Wood;
    row.Child(kit::Label(fmt::format("weekday_{}", day),
                         {.style = kit::Style::Small, .color = color, .width = DayCell.x - 8}));
  }
  return row;
}

Draft Arrow(std::string name, std::string icon) {
  // The calendar dims an arrow through its CanvasGroup and requires one on the node.
  return kit::Disc(std::move(name), {.icon = std::move(icon), .size = 112}).With<CanvasGroup>();
}

Draft CalendarSheet(DailyChallengeCalendar& calendar) {
  const Draft head = kit::Picture("calendar_head")
                         .Children({
                             kit::Picture("calendar_ring").At(-290, 78),
                             kit::Picture("calendar_ring").At(290, 78),
                             Arrow("btnPrev", "icon_left").At(-396, 0).Bind(calendar.btnPrev),
                             kit::DynamicLabel({.style = kit::Style::Title, .size = 68, .width = 440})
                                 .At(0, 6)
                                 .Bind(calendar.txtYearMonth),
                             Arrow("btnNext", "icon_right").At(396, 0).Bind(calendar.btnNext),
                         });
  // The view is exactly one page large, and the mask hides the neighbours until they are turned
  // in. FlickSnap has to be on the scroller's node, where the calendar's OnCreate looks for it.
  const Draft pages = Draft{"Months"}
                          .Size(PageSize)
                          .With<RectMask>()
                          .With<ScrollRect>({.inertia = false})
                          .With<InfiniteScroller>({.scrollDirection = ScrollDirectionEnum::Horizontal})
                          .With<FlickSnap>();
  // Must be set before the calendar's Init, since the scroller also asks this template for the
  // width of a page.
  calendar.monthTemplate = MonthLayout;
  // The pages' 948 leave 41 on either side of the sheet's 1030.
  return kit::Plate("dialog", {1030, 1050})
      .Children({
          head.Pin(Anchor::Top, 0, -28),
          Weekdays().Anchored(Anchor::Top).At(0, -200),
          pages.Pin(Anchor::Top, 0, -216).Bind(calendar.scroller),
      });
}

// `gift` names the closed chest's picture and, with "_box" and "_lid" added, the parts of the
// opened one.
Draft Chest(std::string name, ChestType type, const std::string& gift) {
  const Draft root = kit::Pressable(std::move(name), Draft{}.Size(126, 150));
  auto& chest = root.Add<DailyChestItem>();
  // UpdateChests reads this for the days the chest asks for and for whether it was collected.
  chest.chestType = type;
  const Draft opened = Draft{"Opened"}.Scaled(0.8f).Children({
      kit::Picture(gift + "_box"),
      kit::Picture(gift + "_lid").At(-22, 44).Rotated(24),
      kit::Picture("check", {72, 72}).At(36, -14),
  });
  // The closed and the opened chest share the place, and UpdateStatus shows one of them at a time.
  return root.Bind(chest.btn).Children({
      kit::Picture(gift, {118, 118}).At(0, 16).Bind(chest.goCanOpen),
      opened.At(0, 8).Bind(chest.goCollected),
      kit::DynamicLabel({.style = kit::Style::Light, .size = 36, .width = 100}).At(0, -66).Bind(chest.txtCount),
  });
}

Draft ChestBar() {
  const Draft track = kit::Bar<DailyChestBar>({.width = 740, .tone = Tone::Gold});
  auto& bar = track->Require<DailyChestBar>();
  // The chests get no position here, because it depends on the month's length: UpdateChests
  // anchors them along the track. Being the track's children, they are placed as shares of its
  // width.
  track.Children({
      Chest("btnBronze", ChestType::Bronze, "gift_bronze").Bind(bar.chestItems),
      Chest("btnSilver", ChestType::Silver, "gift_silver").Bind(bar.chestItems),
      Chest("btnGold", ChestType::Gold, "gift_gold").Bind(bar.chestItems),
  });
  // The still crown is where the flight ends. The flying one starts inactive, and FlyCrown shows
  // it for the length of its animation.
  return kit::Plate("hud_plate", {1006, 190})
      .Children({
          track.At(36, 8),
          kit::Picture("crown", CrownSize).At(-408, 24).Bind(bar.crown),
          kit::DynamicLabel({.style = kit::Style::Light, .size = 40, .width = 150}).At(-408, -54).Bind(bar.txtProgress),
          kit::Picture("crown", CrownSize).Named("FlyCrown").Inactive().Bind(bar.flyCrown),
      });
}

Draft PlayButton() {
  const Draft button = kit::Button("BtnDailyPlay", {.width = 620});
  // BtnDailyPlay goes on the button's own node, where its OnCreate requires the Button. No text is
  // given, because the label follows the selected day.
  return button.Bind(button.Add<BtnDailyPlay>().txtBtn);
}

}  // namespace

Draft DailyChallengeLayout() {
  auto [root, panel, body] = kit::Screen<UIDailyChallenge>({.themed = true});
  // Added before the children, which bind themselves to its fields.
  auto& calendar = body.Add<DailyChallengeCalendar>();
  // The medal's picture has no sprite yet; the calendar sets it when a page comes to rest. The
  // chest bar is bound twice, for the calendar that updates it and for the panel.
  body.Bind(panel.calendar)
      .Children({
          kit::Rays(620, kit::palette::Cream).At(0, 640),
          kit::Picture({}, {246, 290}).At(0, 622).Bind(calendar.imgIcon),
          CalendarSheet(calendar).At(0, -242),
          // After the sheet, so that the crown flies over it.
          ChestBar().At(0, 388).Bind(calendar.dailyChestBar).Bind(panel.chestBar),
          PlayButton().At(0, -850),
          kit::Ribbon("daily_challenge", 720).Anchored(Anchor::Top).At(0, -116),
          kit::Disc("btnBack", {.icon = "icon_back"}).Anchored(Anchor::TopLeft).At(100, -110).Bind(panel.btnBack),
          kit::Disc("btnMedals", {.icon = "icon_medal"})
              .Anchored(Anchor::TopRight)
              .At(-100, -110)
              .Bind(panel.btnMedals),
      });
  return root;
}

}  // namespace radever
