#include "screens/results/WinScreen.h"

#include <fmt/core.h>

#include "engine/assets/Catalogue.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/toolkit/Animator.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "player/rewards/LazySequence.h"
#include "player/rewards/WinChestBar.h"
#include "player/rewards/WinLocalizedImage.h"
#include "player/themes/ColorWithBg.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/TextGradient.h"

namespace radever {
namespace {

constexpr int PleatCount = 12;
constexpr float PleatDegrees = 15;
constexpr float FanScale = 0.44f;

/// Paper scraps thrown up from behind the fan, once.
Draft Confetti() {
  namespace palette = kit::palette;
  return Draft{"Confetti"}.With<ParticleSystem>({
      .sprites = {LoadSprite("confetti")},
      .colors = {palette::Gold, Color::Hex(0xE5484D), Color::Hex(0x3CC08E), palette::Lake, palette::Cream},
      .duration = 0.3f,
      .burst = 40,
      .rate = 150,
      .shape = EmitterShape::Disc(160),
      .lifetime = {1.8f, 3},
      .size = {16, 30},
      .speed = {700, 2000},
      .direction = Spread{15, 165},
      .rotation = {0, 360},
      .spin = {-300, 300},
      .gravity = {0, -800},
      .drag = 2.6f,
      .sway = 18,
      .flutter = 1.4f,
      .alphaOverLife = {1, 1, 1, 1, 0},
      .scaling = ParticleScaling::Inherited,
      .playOnEnable = false,
  });
}

/// The lacquered stick at either edge of the fan.
Draft GuardStick() {
  return kit::Plate("rounded", {52, 1020}, kit::palette::Gold)
      .Pivot(Anchor::Bottom)
      .Child(kit::Plate("rounded", {38, 1006}, kit::palette::Lacquer));
}

/// A fan snaps open in a burst of light, and the emblem jumps up before it. Its origin is the fan's rivet.
Draft Celebration(const Draft& emblem) {
  Node *light = nullptr, *fan = nullptr, *prize = nullptr;
  ParticleSystem* confetti = nullptr;
  std::vector<Node*> pleats, guards;

  const Draft leaf = Draft{"Fan"}.Bind(fan);
  for (int i = 0; i < PleatCount; ++i) {
    leaf.Child(kit::Picture(fmt::format("fan_pleat_{}", i)).Pivot(Anchor::Bottom).At(0, 0).Bind(pleats));
  }
  leaf.Children({GuardStick().Bind(guards), GuardStick().Bind(guards)});
  const Draft root = Draft{"WinAnim"}.Children({
      Draft{"Light"}.At(0, 170).Bind(light).Children({
          kit::Plate("glow", {1700, 1500}, kit::palette::Gold.WithAlpha(0.5f)),
          kit::Rays(1500),
      }),
      Confetti().At(0, 160).Bind(confetti),
      leaf,
      Draft{"Emblem"}.At(0, 190).Bind(prize).Child(emblem),
  });

  const auto pose = [=](float t) {
    light->SetScale(Phase(t, 0.1f, 0.7f));
    fan->SetScale(FanScale * Phase(t, 0, 0.3f, Ease::OutBack));
    const float spread = PleatDegrees * Phase(t, 0.1f, 0.55f, Ease::OutCubic);
    for (float place = (PleatCount - 1) / 2.f; Node * pleat : pleats) pleat->SetRotation(spread * place--);
    guards.front()->SetRotation(spread * PleatCount / 2);
    guards.back()->SetRotation(-spread * PleatCount / 2);
    prize->SetScale(Phase(t, 0.3f, 0.7f, Ease::OutBack));
  };
  return root.With<Animator>(
      {.states = {{.duration = 0.8f, .pose = pose, .cues = {{0.3f, [=] { confetti->Play(); }}}}}});
}

Draft ScorePlate(WinScreen& screen) {
  // Gold, lit from above; an outline would take the gradient too and blur the digits.
  const Draft score = kit::DynamicLabel({.style = kit::Style::Heading, .size = 96, .width = 500}).Bind(screen.goScore);
  auto& gold = score.Add<TextGradient>();
  gold.topColor = kit::palette::Cream;
  gold.bottomColor = kit::palette::Gold;
  return kit::Plate("hud_plate", {560, 200})
      .Children({
          kit::Label("score", {.style = kit::Style::Light, .size = 38, .color = kit::palette::Lake, .width = 480})
              .At(0, 56),
          score.At(0, -26),
      });
}

}  // namespace

Draft WinningHandLayout() {
  const auto tile = [](int face) {
    constexpr Vec2 size{210, 210};
    return kit::Picture("tiles_0/0", size).Child(kit::Picture(fmt::format("tiles_0/{}", face), size));
  };
  return Draft{"WinningHand"}.Children({
      tile(1).At(-185, -22).Rotated(16),
      tile(33).At(185, -22).Rotated(-16),
      tile(32).At(0, 12),
  });
}

Draft DressWinScreen(const Draft& root, WinScreen& screen, const WinScreenParts& parts) {
  auto& entrance = root.Add<LazySequence>();
  screen.lazySequence = &entrance;
  const auto popsIn = [&](float delay, const Draft& part) {
    // A wrapper, since a button springs by its own scale.
    const Draft wrapper = Draft{"Pop"}.Child(part);
    entrance.scaleDatas.push_back({&*wrapper, delay});
    return wrapper;
  };
  const auto fadesIn = [&](float delay, const Draft& part) {
    entrance.fadeDatas.push_back({&part.Add<CanvasGroup>(), delay});
    return part;
  };

  // From the fan's top to the button's foot the parts stand as one group on the middle of the screen, which leaves
  // the quests that a win meets room to show above the fan.
  kit::DressScreen(root, {.themed = true, .dimmed = true})
      .Children({
          Celebration(parts.emblem).At(0, 270).Bind(screen.winAnim),
          popsIn(0.15f, kit::Picture({}).With<WinLocalizedImage>()).At(0, 255),
          // The line under the praise takes the colour of the scene behind it.
          fadesIn(0.25f, parts.caption.With<TextColorWithBg>()).At(0, 105),
          popsIn(0.3f, parts.summary ? *parts.summary : ScorePlate(screen)).At(0, -65),
          fadesIn(0.35f, WinChestBarLayout(parts.chests).Bind(screen.winChestBar)).At(0, -325),
          popsIn(0.7f, parts.button).At(0, -590),
      });
  return root;
}

}  // namespace radever
