/*
 * Builds the node trees of the theme chooser and of the two extra cells in the background list. A
 * component is added to its root first, and Bind then fills that component's pointers with the
 * nodes or parts drafted below it. ThemeChooserLayout drafts the lists before the tabs, because a
 * tab has to be bound to its list. The lists receive their cell layouts as item templates, from
 * which the scrolls make their items.
 */
#include "player/themes/ThemeWidgets.h"

#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/RectMask.h"
#include "engine/toolkit/Text.h"
#include "screens/menu/LevelLockComponent.h"
#include "ui/kit/ChosenMark.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

constexpr float Spacing = 20;
constexpr Vec2 FontCell{400, 344};
constexpr Vec2 BgCell{260, 344};
// Shows three rows with the two gaps between them: 3 * 344 + 2 * 20 = 1072 high.
constexpr Vec2 ListSize{kit::ContentWidth, 3 * BgCell.y + 2 * Spacing};
constexpr Vec2 TabSize{kit::ContentWidth / 2, 104};
constexpr Insets Mount{14, 14, 14, 14};

Draft Cell(Vec2 size) { return kit::Card(size.y, size.x); }

// Adds what ThemeItem::UpdateUI switches on and off. The padlock is a child of the veil, which is
// where ClickWhileLocked looks for its Locker.
Draft WithMarks(const Draft& cell, ThemeItem& item) {
  const Draft veil = kit::Plate("rounded", {}, kit::palette::Dim.WithAlpha(0.5f)).Stretch();
  return cell.Children({kit::ChosenMark().Bind(item.selectedObj), veil.Child(LockerLayout(110)).Bind(item.lockerObj)});
}

Draft FontItem() {
  const Draft cell = Cell(FontCell);
  auto& item = cell.Add<ThemeFontItem>();
  // The inset of 92 keeps the felt clear of the name, which is 80 high and begins 10 above the
  // bottom edge, so reaches up to 90.
  const Draft felt = kit::Plate("rounded", {}, kit::palette::Felt).Stretch({14, 14, 14, 92});
  cell.Children({
      felt.Child(kit::Picture({}, {350, 200}).Bind(item.img)),
      kit::DynamicLabel({.size = 40}).Size(280, 80).Pin(Anchor::Bottom, 0, 10).Bind(item.txtName),
  });
  return kit::Pressable("ThemeFontItem", WithMarks(cell, item));
}

/// A picture that fills a cell inside its mount, whatever its shape.
Draft Mounted(Image*& picture) {
  // The mask cuts off what a picture has beyond the inset of 14, and the mount covers the whole
  // cell as the last child.
  return Draft{"Mounted"}.Stretch().Children({
      Draft{"Mask"}.Stretch(Mount).With<RectMask>().Child(kit::Backdrop({}).Bind(picture)),
      kit::Plate("picture_mount", {}).Stretch(),
  });
}

Draft BgItem() {
  const Draft cell = Draft{}.Size(BgCell);
  auto& item = cell.Add<ThemeBgItem>();
  return kit::Pressable("ThemeBgItem", WithMarks(cell.Child(Mounted(item.img)), item));
}

template <class Scroll>
Draft List(Vec2 cell, Template itemTemplate) {
  // The cast drops the fraction, and the gaps are not counted, so the width must have room for
  // them. At a width of 820, cells of 400 give 2 columns and cells of 260 give 3; with their gaps
  // both take up exactly 820.
  const int columns = static_cast<int>(kit::ContentWidth / cell.x);
  const Draft list = kit::ScrollList(ListSize, kit::Grid({.columns = columns, .cell = cell, .spacing = Vec2{Spacing}}));
  list.Add<Scroll>().itemTemplate = std::move(itemTemplate);
  return list.With<CanvasGroup>();
}

Draft Tab(std::string name, std::string key, const Draft& list) {
  const Draft root = Draft{}.Size(TabSize);
  auto& tab = root.Add<ThemeTab>();
  tab.colorSelected = Color::White();
  tab.colorUnselected = kit::palette::Ink;
  // ThemeTab hides its list through a CanvasGroup, so this needs the one that List adds.
  list.Bind(tab.list);
  root.Child(kit::Label(std::move(key), {.size = 44}).Stretch(Insets::Sides(20, 4)).Bind(tab.txtName));
  return kit::Pressable(std::move(name), root);
}

}  // namespace

Draft ThemeChooserLayout() {
  const Draft fonts = List<ThemeFontScroll>(FontCell, FontItem);
  const Draft backgrounds = List<ThemeBgScroll>(BgCell, BgItem);

  // Starts over the left tab, where GlideTo(0) would move it. It must be a sibling of the tabs,
  // since GlideTo copies their anchored positions, and it comes first among the children to lie
  // beneath them.
  const Draft highlight = kit::Plate("tab_on", TabSize).At(-TabSize.x / 2, 0);
  auto& selector = highlight.Add<ThemeSelector>();
  const Draft tabs =
      kit::Plate("tab_off", {kit::ContentWidth, TabSize.y})
          .Children({
              highlight,
              Tab("BtnFont", "tiles", fonts).At(-TabSize.x / 2, 0).Bind(selector.btnFont),
              Tab("BtnBackground", "background", backgrounds).At(TabSize.x / 2, 0).Bind(selector.btnBackground),
          });
  // The lists are stacked in one box of a single list's size; the tabs decide which one is seen.
  return kit::Column({.spacing = 32}, {tabs, Draft{"Lists"}.Size(ListSize).Children({fonts, backgrounds})});
}

Draft ThemeBgCustomItemLayout() {
  const Draft cell = Draft{}.Size(BgCell);
  auto& item = cell.Add<ThemeBgCustomItem>();
  // A photo is never locked, so this cell has the mark but no veil.
  return kit::Pressable("ThemeBgCustomItem",
                        cell.Children({Mounted(item.img), kit::ChosenMark().Bind(item.selectObj)}));
}

Draft ThemeBgCustomBtnLayout() {
  const Draft cell = Cell(BgCell).With<ThemeBgCustomBtn>().Children({
      kit::Picture("add_photo").At(0, 44),
      kit::Label("my_photo", {.style = kit::Style::Small, .width = 228, .lines = 2}).At(0, -100),
  });
  return kit::Pressable("ThemeBgCustomBtn", cell);
}

}  // namespace radever
