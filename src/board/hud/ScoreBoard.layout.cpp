/*
 * Builds the nodes that ScoreBoard works on: the plate with its halo, the combo counter and the
 * two fountains at the screen's sides. Each piece is bound to a component's field as it is made,
 * so the component finds its parts without searching. DressScoreBoard puts the pieces together,
 * and the caller then fills the returned plate with HudField columns and sets `txtScore` itself.
 */
#include "board/hud/ScoreBoard.h"

#include <fmt/core.h>

#include "board/hud/Combo.h"
#include "board/view/GameScreenMetrics.h"
#include "engine/assets/Catalogue.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/toolkit/CanvasGroup.h"
#include "player/messages/PairPopUps.h"
#include "ui/kit/Kit.h"

namespace radever {

namespace {

using namespace game_screen;

constexpr Color Sunlight = Color::Hex(0xFFE9A8);

Draft ComboCounter() {
  const Draft root = Draft{"ComboNum"}.With<CanvasGroup>();
  auto& counter = root.Add<ComboNum>();
  // The array index is the digit drawn, so sprite "digit_7" has to land in slot 7.
  for (size_t digit = 0; digit < counter.numSprites.size(); ++digit) {
    counter.numSprites[digit] = LoadSprite(fmt::format("digit_{}", digit));
  }
  return root.Bind(counter.cg)
      .Children({
          kit::Label("combo", {.style = kit::Style::Title, .size = 48, .width = 220}).At(0, 56).Bind(counter.goCombo),
          Draft{"Digits"}.At(0, -26).Bind(counter.root),
      });
}

Draft LightBall() {
  // The particles live in world space, so sparks already thrown stay behind as the ball moves and
  // form a trail while they shrink to nothing.
  const Draft sparks = Draft{"Sparks"}.With<ParticleSystem>({.sprites = {LoadSprite("sparkle")},
                                                             .colors = {Color::White(), Sunlight, kit::palette::Gold},
                                                             .looping = true,
                                                             .rate = 36,
                                                             .shape = EmitterShape::Disc(0.04f),
                                                             .lifetime = {0.3f, 0.6f},
                                                             .size = {0.12f, 0.24f},
                                                             .speed = {0, 0.15f},
                                                             .sizeOverLife = {1, 0},
                                                             .space = SimulationSpace::World});
  return Draft{"LightBall"}.Children({kit::Picture("glow", {96, 96}, Sunlight), sparks});
}

Draft Halo() {
  // Starts switched off; ScoreBoard::SetCombo turns it on once the combo is long enough to show.
  const Draft root = Draft{"ComboHalo"}.Inactive();
  auto& halo = root.Add<ComboHalo>();
  return root.Children({LightBall().Bind(halo.lightBall), LightBall().Bind(halo.lightBall2)});
}

/// Petals and stars thrown in from one side, which is -1 or 1.
Draft Fountain(float side) {
  // Leans the jet towards the middle of the screen: side -1 gives 66 degrees, up and to the right
  // from the left edge, and side 1 gives 114, up and to the left. The spread adds 16 degrees
  // either way, so the left one covers 50 to 82.
  const float aim = 90 + 24 * side;
  // The anchor works out as x = 0 for side -1 and x = 1 for side 1, a quarter of the way up. One
  // play throws 14 particles at once and about 27 more over its quarter second. It does not play
  // on being enabled, but waits for the combo effect.
  return Draft{"Fountain"}
      .Anchored({0.5f + side / 2, 0.25f})
      .With<ParticleSystem>({
          .sprites = {LoadSprite("petal"), LoadSprite("sparkle"), LoadSprite("star")},
          .colors = {Color::White(), Sunlight, Color::Hex(0xFFC94D)},
          .duration = 0.25f,
          .burst = 14,
          .rate = 110,
          .lifetime = {1, 1.6f},
          .size = {0.14f, 0.32f},
          .speed = {5, 14},
          .direction = Spread{aim - 16, aim + 16},
          .rotation = {0, 360},
          .spin = {-200, 200},
          .gravity = {0, -4},
          .drag = 2.2f,
          .sway = 0.1f,
          .alphaOverLife = {1, 1, 1, 0},
          .playOnEnable = false,
      });
}

Draft ScreenEffect() {
  const Draft root = Draft{"ComboScreenEffect"}.Stretch();
  // Taken by reference, so that both fountains below are bound into the component's own member and
  // one Play can reach them.
  auto& systems = root.Add<ComboScreenEffect>().particleSystems;
  return root.Children({Fountain(-1).Bind(systems), Fountain(1).Bind(systems)});
}

}  // namespace

Draft DressScoreBoard(const Draft& root, ScoreBoard& board) {
  board.scoreTemplate = PopScoreLayout;
  // The halo is a child of the plate, so it shares the plate's position and its scale of 1.08.
  const Draft plate = kit::Plate("hud_plate", ComboHalo::Track).Child(Halo().Bind(board.goComboParticles));
  // The plate's offset is half the top bar's height, which centres it in that bar. The counter is
  // centred in the prop bar in the same way, above the banner.
  root.Stretch().Children({
      plate.Scaled(1.08f).Anchored(Anchor::Top).At(0, -TopBarHeight / 2),
      // Beside the prop buttons, where it hides no tile.
      ComboCounter().Anchored(Anchor::BottomRight).At(-124, BannerHeight + PropBarHeight / 2).Bind(board.comboNum),
      ScreenEffect().Bind(board.comboScreenEffect),
  });
  // Already placed under the root, so what the caller adds to it appears on the screen's plate.
  return plate;
}

Draft HudField(std::string key, float width) {
  const Draft title = kit::Label(
      std::move(key), {.style = kit::Style::Light, .size = 30, .color = Color::Hex(0x9FE8DC), .width = width});
  const Draft value =
      kit::DynamicLabel({.style = kit::Style::Light, .size = 46, .color = Color::White(), .width = width});
  // These names are what callers pass to kit::Part to reach the two labels.
  return Draft{"Field"}.Children({title.Named("txtTitle").At(0, 35), value.Named("txtValue").At(0, -21)});
}

}  // namespace radever
