#include "screens/menu/MoveDemo.h"

#include <fmt/format.h>

#include <array>

#include "engine/toolkit/Animator.h"
#include "engine/toolkit/Image.h"
#include "ui/kit/Pictures.h"

namespace radever {
namespace {

constexpr float Side = 136;
constexpr float FrameRim = 32;
constexpr float TouchTime = 0.9f;
constexpr float SlideDuration = 1;
constexpr float AfterLift = 2;

/// The moving parts of a demo, and how they stand at each moment.
struct Players {
  struct Twin {
    Node* tile = nullptr;
    Image* highlight = nullptr;
    Image* flash = nullptr;
  };
  struct Slider {
    Node* tile;
    Vec2 home;
  };

  void operator()(float time) const {
    const float rewind = Phase(time, liftTime + 1.5f, liftTime + 1.9f, Ease::InOutQuad);
    const Vec2 shift = slide * (Phase(time, TouchTime + 0.1f, liftTime, Ease::InOutQuad) - rewind);
    for (const auto& [tile, home] : sliders) tile->SetAnchoredPosition(home + shift);
    PoseFinger(time, shift);
    PosePair(time - liftTime);
  }

  void PoseFinger(float time, Vec2 shift) const {
    const float near = Phase(time, 0.2f, TouchTime - 0.15f) - Phase(time, liftTime + 0.1f, liftTime + 0.5f);
    const float press = Phase(time, TouchTime - 0.15f, TouchTime) - Phase(time, liftTime, liftTime + 0.15f);
    finger->SetAlpha(near);
    finger->GetNode().SetAnchoredPosition(touch + shift + Vec2{60, -50} * (1 - near));
    finger->GetNode().SetScale(1 - 0.16f * press);
    for (const Twin& twin : twins)
      twin.highlight->SetAlpha(time < liftTime + 1 ? Phase(time, TouchTime - 0.1f, TouchTime) : 0);
  }

  /// The time counts from the lifting of the finger.
  void PosePair(float time) const {
    const float burst = Phase(time, 0.45f, 1);
    beam->SetAlpha(Phase(time, 0, 0.1f) - Phase(time, 0.4f, 0.6f));
    for (const Twin& twin : twins) {
      twin.tile->SetScale(1 - Phase(time, 0.25f, 0.6f, Ease::InBack) + Phase(time, AfterLift - 0.3f, AfterLift));
      twin.flash->GetNode().SetScale(2 * burst);
      twin.flash->GetNode().SetRotation(90 * burst);
      twin.flash->SetAlpha(1 - Phase(time, 0.6f, 1));
    }
  }

  Vec2 touch{}, slide{};
  float liftTime = 0;
  std::vector<Slider> sliders;
  std::array<Twin, 2> twins;
  Image* beam = nullptr;
  Image* finger = nullptr;
};

Vec2 SizeOf(const MoveDemo& demo) { return Vec2(demo.faces.front().size(), demo.faces.size()) * Side; }

Vec2 CentreOf(const MoveDemo& demo, MoveDemo::Spot spot) {
  return (Vec2(spot.column + 0.5f, spot.row + 0.5f) * Side - SizeOf(demo) / 2.f) * Vec2{1, -1};
}

Draft Placed(const Draft& piece, Vec2 centre) { return piece.At(centre.x, centre.y); }

Draft Tiles(const MoveDemo& demo, Players& players) {
  const Draft tiles{"Tiles"};
  for (int row = 0; row < std::ssize(demo.faces); ++row) {
    for (int column = 0; column < std::ssize(demo.faces[row]); ++column) {
      const int face = demo.faces[row][column];
      if (face == 0) continue;
      const MoveDemo::Spot spot{column, row};
      const Draft tile = Placed(kit::Picture("tiles_0/0", Vec2{Side}), CentreOf(demo, spot));
      tiles.Child(tile.Child(kit::Picture(fmt::format("tiles_0/{}", face), Vec2{Side})));
      if (row == demo.pressed.row && column >= demo.pressed.column)
        players.sliders.push_back({&*tile, CentreOf(demo, spot)});
      if (spot == demo.pressed || spot == demo.twin) {
        Players::Twin& twin = players.twins[spot == demo.twin];
        tile.Bind(twin.tile).Child(kit::Picture("tile_highlight", Vec2{Side}).Bind(twin.highlight));
      }
    }
  }
  return tiles;
}

}  // namespace

Draft MoveDemoLayout(const MoveDemo& demo) {
  Players players{.touch = CentreOf(demo, demo.pressed),
                  .slide = {demo.slide * Side, 0},
                  .liftTime = TouchTime + (demo.slide > 0 ? SlideDuration : 0.15f)};
  const Vec2 from = players.touch + players.slide;
  const Vec2 to = CentreOf(demo, demo.twin);
  const Draft beam = kit::Plate("beam", {glm::distance(from, to), 70}, kit::palette::Gold).Bind(players.beam);

  const Draft board = kit::Plate("board_frame", SizeOf(demo) + 2 * FrameRim);
  board.Children({
      Placed(beam, (from + to) / 2.f).Rotated(from.x == to.x ? 90 : 0),
      Tiles(demo, players),
      Placed(kit::Picture("sparkle", {}, kit::palette::Cream), from).Bind(players.twins[0].flash),
      Placed(kit::Picture("sparkle", {}, kit::palette::Cream), to).Bind(players.twins[1].flash),
      kit::Picture("finger", {144, 176}).Pivot({0.34f, 0.94f}).Bind(players.finger),
  });
  return board.With<Animator>({.states = {{.duration = players.liftTime + AfterLift, .loop = true, .pose = players}}});
}

}  // namespace radever
