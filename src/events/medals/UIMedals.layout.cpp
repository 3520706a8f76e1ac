/*
 * Builds the medal screen's node tree and binds its nodes and components to the pointers that the
 * panel and pages use at run time. Small helpers each return a draft, and MedalsLayout joins them.
 * Both pages start inactive and wait for the panel's page index to show one. Rows, medals and year
 * headings are handed over as layout functions, from which the pages create copies as they fill.
 */
#include "events/medals/UIMedals.h"

#include "engine/toolkit/Image.h"
#include "engine/toolkit/RectMask.h"
#include "engine/toolkit/ScrollRect.h"
#include "engine/toolkit/Text.h"
#include "events/medals/MedalPages.h"
#include "events/tour/weeks/TreasureTourMedalWeekItem.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/ImageEffects.h"

namespace radever {
namespace {

constexpr float CaseWidth = 1040;
constexpr Insets CaseFrame{24, 26, 24, 30};
// Shared by the tabs, the highlight and their offsets, so the highlight fits a tab exactly at x =
// -240 or 240.
constexpr Vec2 TabSize{480, 100};

Draft PageTab(std::string name, std::string key) {
  const Draft root = kit::Pressable(std::move(name), Draft{}.Size(TabSize));
  auto& tab = root.Add<MedalPageBtn>();
  tab.colorSelected = kit::palette::Ink;
  tab.colorUnselected = kit::palette::Cream;
  return root.Child(kit::Label(std::move(key), {.size = 44}).Stretch({24, 4, 24, 6}).Bind(tab.txtName));
}

Draft Tabs(UIMedals& panel) {
  // Bind sets panel.selector here, so this must come before the next line, which reads through it.
  const Draft highlight = kit::Plate("card_gold", TabSize).With<MedalPageSelector>().Bind(panel.selector);
  // Collects the tabs in the order they are bound. A braced list is evaluated left to right, so
  // the tour's tab gets index 0 and the daily one index 1, matching the page constants that the
  // selector looks up.
  auto& places = panel.selector->btns;
  // Two tabs of 480 plus 44 make 1004, which leaves 22 at either end; the height of 136 leaves 18
  // above and below.
  return kit::Plate("hud_plate", {2 * TabSize.x + 44, TabSize.y + 36})
      .Children({
          highlight.At(-TabSize.x / 2, 0),
          PageTab("btnTreasureTour", "medals_tour").At(-TabSize.x / 2, 0).Bind(panel.btnTreasureTour).Bind(places),
          PageTab("btnDailyChallenge", "daily_challenge")
              .At(TabSize.x / 2, 0)
              .Bind(panel.btnDailyChallenge)
              .Bind(places),
      });
}

/// The case's lining, which follows the list at half its pace on a phone, so that the medals seem to stand before it.
Draft Lining(const Draft& list) {
  // With this ratio, a scroll of 1460 units comes to 0.5.
  constexpr float pageHeight = 1460;
  const Draft lining = kit::Plate("medal_lining", {}).Stretch();
  auto& scroll = lining.Add<ImageUVScrollBaseOnScrollRect>();
  // The list must already carry its ScrollRect, so callers build it before the lining, though the
  // lining is placed first among the children to lie behind it.
  list.Bind(scroll.baseOn);
  scroll.ratio = 0.5f / pageHeight;
  return lining;
}

/// A glimpse of what the page will hold, and how to earn it.
Draft EmptyPage(std::string_view medal, std::string key) {
  // Bound to a page's goEmpty, which the page switches on when it has no medals and off otherwise.
  return Draft{"Empty"}.Children({
      kit::Rays(760, kit::palette::Gold.WithAlpha(0.3f)).At(0, 170),
      kit::Picture(medal, {336, 396}).At(0, 140),
      kit::Label("medals_none", {.style = kit::Style::Title, .size = 64}).At(0, -160),
      kit::Label(std::move(key), {.style = kit::Style::Light, .width = 760, .lines = 3}).At(0, -300),
  });
}

Draft WeekPage() {
  const Draft root = Draft{"WeekPage"}.Stretch(CaseFrame).Inactive();
  auto& page = root.Add<TreasureTourMedalPage>();
  page.treasureTourMedalWeekItemTemplate = TreasureTourMedalWeekItemLayout;
  const Draft list = Draft{"Weeks"}.Stretch().With<RectMask>().With<ScrollRect>().With<InfiniteScroller>(
      {.spacing = 24, .padding = {28, 28, 28, 28}});
  return root.Children({
      Lining(list),
      list.Bind(page.infiniteScroller),
      EmptyPage("Assets/Radever/Textures/UI/TreasureTour/tt_medal_default.png", "medals_none_tour").Bind(page.goEmpty),
  });
}

Draft MonthMedalLayout() {
  // Anchored to the top because DrawMedals gives positions measured from the container's top edge;
  // the year heading below relies on the same.
  const Draft root = kit::Card(384, 300).Anchored(Anchor::Top);
  auto& item = root.Add<DailyChallengeMedalItem>();
  return root.Children({
      kit::Picture("glow", {290, 290}, kit::palette::Gold).At(0, 46),
      kit::Picture({}, {246, 290}).At(0, 32).Bind(item.image),
      kit::DynamicLabel({.size = 40, .width = 270}).At(0, -146).Bind(item.txt),
  });
}

Draft YearLayout() {
  const Draft root = Draft{"Year"}.Anchored(Anchor::Top);
  // YearText sits on the root, where Instantiate expects it, while its text is the label nested
  // between the dividers.
  const Draft heading = kit::Row(
      {}, {
              kit::Picture("divider", {320, 24}),
              kit::DynamicLabel({.style = kit::Style::Title, .size = 64, .width = 220}).Bind(root.Add<YearText>().txt),
              kit::Picture("divider", {320, 24}),
          });
  return root.Child(heading.At(0, 24));
}

Draft MonthPage() {
  const Draft root = Draft{"MonthPage"}.Stretch(CaseFrame).Inactive();
  auto& page = root.Add<DailyChallengeMedalPage>();
  page.dailyChallengeMedalTemplate = MonthMedalLayout;
  page.txtTemplate = YearLayout;
  // The height starts at 0 and is set by DrawMedals, which also destroys every child of this
  // container, so nothing fixed may be placed inside it.
  const Draft list = kit::ScrollList({}, Draft{"Medals"}.Size(CaseWidth, 0).Bind(page.medalContainer)).Stretch();
  return root.Children({
      Lining(list),
      list,
      EmptyPage("Assets/Radever/Textures/Medal/5.png", "medals_none_daily").Bind(page.goEmpty),
  });
}

}  // namespace

Draft MedalsLayout() {
  auto [root, panel, body] = kit::Screen<UIMedals>({.themed = true});
  const Draft showcase = kit::Plate("board_frame", {}).Anchors(Anchor::Bottom, Anchor::Top);
  // Centred at a fixed width of 1040 and stretched in height: 36 clear of the bottom, and 364
  // clear of the top for the ribbon and tabs.
  showcase->SetOffsets({-CaseWidth / 2, 36}, {CaseWidth / 2, -364});
  body.Children({
      showcase.Children({WeekPage().Bind(panel.pageTreasureTour), MonthPage().Bind(panel.pageDailyChallenge)}),
      Tabs(panel).Anchored(Anchor::Top).At(0, -280),
      kit::Ribbon("medals", 720).Anchored(Anchor::Top).At(0, -116),
      kit::Disc("btnBack", {.icon = "icon_back"}).Anchored(Anchor::TopLeft).At(100, -110).Bind(panel.btnBack),
  });
  return root;
}

}  // namespace radever
