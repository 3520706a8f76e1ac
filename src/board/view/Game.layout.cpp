/*
 * Builds the node tree of the game: a camera, a canvas with the board in it, and an inactive bin.
 * Along the way it binds the nodes to the fields of Board, which relies on them from then on.
 * Sizes given in the units of the panels are divided by Zoom, because a unit on this canvas is
 * larger by that factor.
 */
#include "board/view/Board.h"
#include "board/view/BoardCross.h"
#include "board/view/GamePanelLines.h"
#include "board/view/GameScreenMetrics.h"
#include "engine/assets/Catalogue.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/Image.h"
#include "services/counter/ForEventController.h"
#include "ui/kit/Kit.h"

namespace radever {

namespace {

/// The board's canvas is coarser than that of the panels, so that even a board of four columns spans the screen
/// before it reaches its greatest scale.
constexpr float Zoom = 1.3f;
constexpr float FrameWidth = 24;

// Negative insets put the frame outside the table, by 24 / 1.3 or about 18.5 units of this canvas.
Draft Frame() {
  return Draft{"Frame"}
      .Stretch(Insets::All(-FrameWidth / Zoom))
      .With<Image>({.sprite = LoadSprite("board_frame"), .borderScale = 1 / Zoom, .raycastTarget = false});
}

Draft Lines() {
  constexpr Color chalk = Color::Hex(0xBFFFE8, 0.08f);
  constexpr float thickness = 2;
  const Draft root = Draft{"Lines"}.Stretch();
  auto& lines = root.Add<GamePanelLines>();
  // These are functions that make a line when called, and they capture colour and thickness by
  // value so that they work after Lines has returned.
  lines.horizontalLine = [=] { return kit::Plate("white", {0, thickness}, chalk); };
  lines.verticalLine = [=] { return kit::Plate("white", {thickness, 0}, chalk); };
  return root;
}

// Each band is one cell across and anchored to both ends of the root along its length, so it spans
// a board of any size.
Draft Cross() {
  constexpr Color light = Color::Hex(0xFFE9A8, 0.2f);
  const Draft root = Draft{"Cross"}.Stretch();
  auto& cross = root.Add<BoardCross>();
  return root.Children({
      kit::Plate("white", {0, CellSize}, light).Anchors(Anchor::Left, Anchor::Right).Bind(cross.crossHorizontal),
      kit::Plate("white", {CellSize, 0}, light).Anchors(Anchor::Bottom, Anchor::Top).Bind(cross.crossVertical),
  });
}

Draft PairLine() {
  const Draft line = Draft{"Line"}.With<LineRenderer>();
  SetSortingBelow(*line, SortingLayer::Default, 1);
  return line;
}

}  // namespace

Draft GameLayout() {
  using namespace game_screen;
  const Draft root = Draft{"Game"}.With<ForEventController>();
  auto& board = root.Add<Board>();
  // The layout functions themselves are assigned, not drafts made by them, so the pools can make
  // further copies.
  board.tileTemplate = TileLayout;
  board.lineTemplate = PairLine;

  // The margins include the frame's width, because the frame lies outside the table, which may
  // fill the whole room.
  constexpr float side = (SideMargin + FrameWidth) / Zoom;
  constexpr Insets margins{side, (TopBarHeight + FrameWidth) / Zoom, side,
                           (PropBarHeight + BannerHeight + FrameWidth) / Zoom};
  // The table starts inactive until OnBoardBuild turns it on. It is a sibling of the root and not
  // its child, so it does not take on the root's scale, and FitRoot gives it the scaled size
  // instead.
  const Draft room = Draft{"RootParent"}
                         .Stretch(margins)
                         .Bind(board.rootParent)
                         .Children({
                             Draft{"Table"}.Inactive().Bind(board.table).Children({Frame(), Lines()}),
                             Draft{"Root"}.Bind(board.root).Child(Cross().Bind(board.cross)),
                         });

  // A smaller reference resolution makes each unit larger: 100 units here cover as much of the
  // screen as 130 at the default resolution.
  const Canvas::Scaler scaler{.referenceResolution = Canvas::Scaler{}.referenceResolution / Zoom};
  return root.Children({
      Draft{"Camera"}.With<Camera>({.clear = Camera::Clear::SolidColor, .background = kit::palette::Felt, .depth = -1}),
      Draft{"Canvas"}
          .With<Canvas>({.layer = SortingLayer::Default, .scaler = scaler})
          .Child(kit::SafeBody(MaxWidth / Zoom).Child(room)),
      Draft{"Bin"}.Inactive().Bind(board.bin),
  });
}

}  // namespace radever
