/*
 * Compares sizes and places worked out by hand with those that the layout groups give their
 * children. Nodes are shown, changed through their size, activity or text, and measured after
 * Frames has run the layout, or after RebuildNow where the node is inactive. Placement measures
 * from the parent's top left corner with y downwards, so the expected numbers read like a page.
 */
#include "engine/toolkit/Layout.h"

#include "engine/toolkit/Text.h"
#include "support/CanvasTest.h"

namespace radever {
namespace {

using LayoutTest = CanvasTest;

/// Left, top, width and height within the parent.
Vec4 Placement(const Node& child) { return {child.OffsetMin().x, -child.OffsetMax().y, child.Size()}; }

TEST_F(LayoutTest, AColumnFitsItsChildrenAndFollowsTheirChanges) {
  Node& column =
      Show(Draft{}
               .Size(400, 0)
               .With<VerticalLayoutGroup>({.spacing = 10, .padding = Insets::All(20), .alignment = Anchor::Top})
               .With<ContentSizeFitter>({.height = true})
               .Children({Draft{}.Size(100, 50), Draft{}.Size(200, 60).Pivot(Anchor::BottomLeft),
                          Draft{}.Size(900, 900).With<LayoutElement>({.ignoreLayout = true})}));
  Frames();
  // Padding 20 + 50 + spacing 10 + 60 + padding 20 makes 160; the child of 900 is left out. The
  // second child starts at 20 + 50 + 10 = 80 from the top and (400 - 200) / 2 = 100 from the left,
  // whatever its pivot.
  EXPECT_EQ(column.Size().y, 160);
  EXPECT_EQ(Placement(column.Child(1)), Vec4(100, 80, 200, 60));

  column.Child(0).SetSize({100, 150});
  Frames();
  EXPECT_EQ(Placement(column.Child(1)), Vec4(100, 180, 200, 60));
  column.Child(0).SetActive(false);
  Frames();
  // An inactive child takes its spacing along: 20 + 60 + 20.
  EXPECT_EQ(column.Size().y, 100);
}

TEST_F(LayoutTest, ARowSharesOutWhatIsLeftAndTakesBackWhatIsShort) {
  Node& row = Show(Draft{}
                       .With<HorizontalLayoutGroup>({.controlWidth = true})
                       .Children({
                           Draft{}.With<LayoutElement>({.minWidth = 100, .preferredWidth = 300, .flexibleWidth = 1}),
                           Draft{}.Size(50, 0),
                           Draft{}.With<LayoutElement>({.flexibleWidth = 3}),
                       }));
  // At 750 the preferred widths 300, 50 and 0 leave 400, shared 1 to 3 as 100 and 300. At 250 they
  // are 100 too wide, and the first child gives that up. At 10 it stops at its minimum of 100, and
  // the row overflows.
  for (const auto& [width, expected] : {std::pair{750, Vec3{400, 50, 300}}, {250, {200, 50, 0}}, {10, {100, 50, 0}}}) {
    row.SetSize({width, 100});
    Frames();
    EXPECT_EQ(Vec3(row.Child(0).Size().x, row.Child(1).Size().x, row.Child(2).Size().x), expected) << width;
  }
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthEvenWhileInactive) {
  const Draft draft = Draft{}
                          .Size(350, 0)
                          .Inactive()
                          .With<GridLayoutGroup>({.spacing = {10, 20}})
                          .With<ContentSizeFitter>({.height = true});
  for (int i = 0; i < 5; ++i) draft.Child(Draft{});
  Node& grid = Show(draft);
  // Lays the grid out at once, without a frame and although the node is inactive.
  layout::RebuildNow(grid);
  EXPECT_EQ(grid.Size().y, 220);
  // Three cells of 100 with gaps of 10 take 320 of the 350, and a fourth would not fit. The 30
  // left over centre the columns, so the second one starts at 15 + 110 = 125, and the second row
  // at 100 + 20 = 120.
  EXPECT_EQ(Placement(grid.Child(4)), Vec4(125, 120, 100, 100));
}

TEST_F(LayoutTest, AWrappedTextGrowsTheGroupsAroundItInOneFrameAndThenAllIsQuiet) {
  Text* text = nullptr;
  // Both groups control and expand the width, so the text gets the column's 400 and has to wrap
  // there.
  const LinearLayoutGroup::Options fill{.controlWidth = true, .controlHeight = true, .expandWidth = true};
  Node& outer =
      Show(Draft{}
               .Size(400, 0)
               .With<VerticalLayoutGroup>(fill)
               .With<ContentSizeFitter>({.height = true})
               .Child(Draft{}.With<VerticalLayoutGroup>(fill).Child(Draft{}.With<Text>({.text = "Short"}).Bind(text))));
  Frames();
  const float oneLine = outer.Size().y;
  EXPECT_GT(oneLine, 30);

  text->SetText("A sentence that is far too long for one line of this column");
  Frames();
  // At least three lines. The new height has to pass through the inner group to the outer one
  // within a single call of Frames.
  EXPECT_GT(outer.Size().y, 2.5f * oneLine);
  EXPECT_FALSE(text->IsClipped());

  // Clears the mark left by the growth above. A layout that kept changing something would set it
  // again in the next frame.
  Scene::TakeChanged();
  Frames();
  EXPECT_FALSE(Scene::TakeChanged());
}

}  // namespace
}  // namespace radever
