/*
 * Builds the container drafts of the kit: stacks, grids, cards, scrolling windows, a pager and a
 * text field. Column and Row differ only in the layout group that they hand to Stack, while the
 * scroll lists and the pager share Viewport, which joins a clipped window to the content that
 * moves in it. Pager depends on its order of building: the paginated view comes first, since the
 * dots and arrows register with it as they are made.
 */
#include "ui/kit/Containers.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/RectMask.h"
#include "engine/toolkit/ScrollRect.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/ToggleButton.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Pictures.h"
#include "ui/widgets/PaginatedScrollView.h"

namespace radever::kit {
namespace {

// A width or height of 0 hands that axis to the size fitter; any other value fixes it. With width
// 820 and height 0 the stack stays 820 wide and grows downwards with its children.
template <class Group>
Draft Stack(std::string name, const StackOptions& options, const std::vector<Draft>& children) {
  return Draft{std::move(name)}
      .Size(options.width, options.height)
      .With<Group>({.spacing = options.spacing, .padding = options.padding, .alignment = options.align})
      .template With<ContentSizeFitter>({.width = options.width == 0, .height = options.height == 0})
      .Children(children);
}

Draft Viewport(Vec2 size, const Draft& content, const ScrollRect::Options& options) {
  const Draft viewport = Draft{"Viewport"}.Size(size).With<RectMask>();
  // The scroll component sits on the window itself, and binding the content to its field tells it
  // which node to move.
  return viewport.Child(content.Bind(viewport.Add<ScrollRect>(options).content));
}

Draft PageDot(PaginatedScrollView& pager) {
  // Numbered by the dots registered so far, so this must run before the push below. The names then
  // run togglePage0, togglePage1 and so on, each matching its index in the list.
  const Draft dot = Picture("dot_off").Named("togglePage" + std::to_string(pager.toggles.size()));
  auto& toggle = dot.Add<ToggleButton>({.radio = true});
  toggle.SetMinHitSize(MinTouchSize);
  pager.toggles.push_back(&toggle);
  return dot.Child(Picture("dot_on").Bind(toggle.mark));
}

/// An arrow that pales at the page where it has nowhere to go.
Draft PageArrow(std::string name, std::string icon, PaginatedScrollView& pager, int lastStop) {
  const Draft arrow = Disc(std::move(name), {.icon = std::move(icon), .size = MinTouchSize});
  auto* group = &arrow.Add<CanvasGroup>();
  // Of three pages the left arrow has its last stop at 0 and the right one at 2, so on page 0 only
  // the left one pales. With a single page both stops are 0 and both pale.
  pager.OnIndexChanged.Add(group, [group, lastStop](int page) { group->SetAlpha(page == lastStop ? 0.35f : 1); });
  return arrow;
}

}  // namespace

Draft Column(const StackOptions& options, const std::vector<Draft>& children) {
  return Stack<VerticalLayoutGroup>("Column", options, children);
}

Draft Row(const StackOptions& options, const std::vector<Draft>& children) {
  return Stack<HorizontalLayoutGroup>("Row", options, children);
}

Draft Grid(const GridOptions& options, const std::vector<Draft>& children) {
  return Draft{"Grid"}
      .With<GridLayoutGroup>({.cellSize = options.cell,
                              .spacing = options.spacing,
                              .columns = options.columns,
                              .padding = options.padding})
      .With<ContentSizeFitter>({.width = true, .height = true})
      .Children(children);
}

Draft Gap(float size) { return Draft{"Gap"}.Size(size, size); }

Draft Card(float height, float width) { return Plate("card", {width, height}); }

// The label fills what the icon and the control leave free between the margins.
Draft SettingRow(std::string_view icon, std::string key, const Draft& control) {
  constexpr float margin = 32, iconSize = 68, gap = 22;
  const Draft row = Card(MinTouchSize + 4);
  if (!icon.empty()) row.Child(Picture(icon, Vec2{iconSize}).Pin(Anchor::Left, margin));
  // With an icon the label begins at 32 + 68 + 22 = 122, without one at 32.
  const float left = margin + (icon.empty() ? 0 : iconSize + gap);
  // The control's size is read while the row is built, so it must have its final width by now. One
  // 200 wide keeps 32 + 200 + 22 = 254 free at the right.
  const float right = margin + control->Size().x + gap;
  return row.Children({
      Label(std::move(key), {.align = Align::Left}).Stretch({left, 8, right, 8}),
      // About its centre, from which it springs.
      control.Anchored(Anchor::Right).At(-margin - control->Size().x / 2, 0),
  });
}

Draft ScrollList(Vec2 size, const Draft& content, Direction direction) {
  const bool vertical = direction == Direction::Vertical;
  // Just one axis scrolls, and the content is pinned to the edge where that axis begins.
  return Viewport(size, content.Pin(vertical ? Anchor::Top : Anchor::Left),
                  {.horizontal = !vertical, .vertical = vertical});
}

Draft ScrollList(Vec2 size, Direction direction) { return ScrollList(size, Draft{"Content"}.Size(size), direction); }

Draft Pager(Vec2 pageSize, const std::vector<Draft>& pages) {
  const int count = static_cast<int>(pages.size());
  const Draft strip = Draft{"Pages"}.Size(pageSize.x * count, pageSize.y).Pin(Anchor::Left);
  // Without inertia, so that it turns to the nearest page as soon as it is let go.
  const Draft viewport =
      Viewport(pageSize, strip, {.horizontal = true, .vertical = false, .inertia = false, .wheelStep = 0});
  auto& pager = viewport.Add<PaginatedScrollView>();

  const Draft dots = Row({.spacing = 56});
  for (const Draft& page : pages) {
    // The child count is read before this page is added, so it is the page's own index: at a page
    // width of 900 the pages start at 0, 900 and 1800.
    strip.Child(Draft{"Page"}.Size(pageSize).Pin(Anchor::Left, pageSize.x * strip->ChildCount()).Child(page));
    dots.Child(PageDot(pager));
  }
  return Column(
      {.spacing = 16},
      {viewport, Row({.spacing = 80}, {
                                          PageArrow("btnLeft", "icon_left", pager, 0).Bind(pager.btnLeft),
                                          dots,
                                          PageArrow("btnRight", "icon_right", pager, count - 1).Bind(pager.btnRight),
                                      })});
}

Draft TextField(std::string name, float width, int characterLimit) {
  const Draft box = Plate("input_field", {width, 110}).Named(std::move(name));
  auto& field = box.Add<InputField>({.characterLimit = characterLimit});
  field.SetMinHitSize(MinTouchSize);
  // One line, which begins at the left and is cut at the end of the box.
  const Draft line = DynamicLabel({.size = 46, .align = Align::Left, .wrap = false}).With<RectMask>();
  return box.Child(line.Stretch({28, 12, 28, 6}).Bind(field.textComponent));
}

}  // namespace radever::kit
