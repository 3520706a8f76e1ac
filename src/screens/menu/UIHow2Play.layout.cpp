#include "screens/menu/UIHow2Play.h"

#include "engine/toolkit/Animator.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Layout.h"
#include "screens/menu/MoveDemo.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/PaginatedScrollView.h"

namespace radever {
namespace {

// As tall as the settings, which it covers when opened from them.
constexpr Vec2 PageSize{kit::ContentWidth, 1220};

Draft Page(std::string title, const std::vector<Draft>& content) {
  const Draft heading = kit::Label(std::move(title), {.style = kit::Style::Heading, .width = 760});
  return kit::Column({.spacing = 40, .height = PageSize.y}, {heading}).Children(content);
}

Draft Explanation(std::string key, int lines) {
  return kit::Label(std::move(key), {.size = 38, .width = 760, .lines = lines});
}

Draft TapPage(UIHow2Play& panel) {
  const MoveDemo neighbours{.faces = {{5, 32, 32, 12, 21}, {28, 3, 36, 15, 8}}, .pressed = {1, 0}, .twin = {2, 0}};
  const MoveDemo apart{.faces = {{19, 33, 0, 0, 33}, {2, 30, 14, 39, 25}}, .pressed = {1, 0}, .twin = {4, 0}};
  return Page("h2p_tap", {
                             Explanation("h2p_tap_near", 2),
                             MoveDemoLayout(neighbours).Bind(panel.animator0),
                             Explanation("h2p_tap_far", 2),
                             MoveDemoLayout(apart).Bind(panel.animator1),
                         });
}

Draft SlidePage(UIHow2Play& panel) {
  const MoveDemo push{.faces = {{5, 12, 32, 21, 36},  //
                                {28, 3, 0, 15, 8},
                                {19, 40, 0, 26, 1},
                                {32, 33, 0, 0, 0},
                                {11, 7, 23, 30, 39}},
                      .pressed = {0, 3},
                      .slide = 2,
                      .twin = {2, 0}};
  return Page("h2p_slide", {Explanation("h2p_slide_desc", 3), MoveDemoLayout(push).Bind(panel.animator2)});
}

Draft Tip(std::string_view picture, std::string name, std::string key) {
  constexpr float Left = 250, Width = 510;
  const kit::LabelOptions heading{.style = kit::Style::Heading, .size = 46, .align = kit::Align::Left, .width = Width};
  const kit::LabelOptions text{
      .style = kit::Style::Small, .size = 36, .align = kit::Align::Left, .width = Width, .lines = 3};
  return kit::Card(262, 790).Children({
      kit::Picture(picture, {220, 190}).Pin(Anchor::Left, 16),
      kit::Label(std::move(name), heading).Pin(Anchor::TopLeft, Left, -28),
      kit::Label(std::move(key), text).Pin(Anchor::BottomLeft, Left, 22),
  });
}

Draft GoalPage() {
  return Page("h2p_goal", {
                              Explanation("h2p_goal_desc", 1),
                              Tip("prop_hint", "hint", "h2p_hint"),
                              Tip("prop_shuffle", "shuffle", "h2p_shuffle"),
                              Tip("stuck_tiles", "h2p_stuck", "h2p_stuck_desc"),
                          });
}

/// Takes a button out of the layout and hangs it under the page dots, on the left (-1) or on the right (1).
void HangBelow(Node& button, float side) {
  button.Add<LayoutElement>({.ignoreLayout = true});
  button.SetAnchors(Anchor::Top, Anchor::Top);
  button.SetAnchoredPosition(UIHow2Play::ButtonPlace * Vec2{side, 1});
}

}  // namespace

Draft How2PlayLayout() {
  auto [root, panel, body] = kit::Dialog<UIHow2Play>({.title = "how_to_play", .spacing = 0});
  const Draft pager = kit::Pager(PageSize, {TapPage(panel), SlidePage(panel), GoalPage()}).Bind(panel.scrollView);
  HangBelow(panel.scrollView->btnLeft->GetNode(), -1);
  HangBelow(panel.scrollView->btnRight->GetNode(), 1);

  // The footer begins under the dots, which are 32 high.
  const Vec2 donePlace = UIHow2Play::ButtonPlace + Vec2{0, 32};
  const Draft done = kit::Pressable("btnDone", kit::Picture("check", {122, 122})).Bind(panel.moreBtnBacks);
  body.Children({pager, Draft{"Footer"}.Size(0, 160).Child(done.Anchored(Anchor::Top).At(donePlace.x, donePlace.y))});
  return root;
}

}  // namespace radever
