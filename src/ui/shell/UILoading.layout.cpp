#include "ui/shell/UILoading.h"
#include "engine/toolkit/Animator.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

constexpr int PleatCount = 12;
constexpr float PleatAngle = 15;
constexpr float FanRadius = 960;
/// A pleat turned this far either way lies below the screen's lower edge.
constexpr float Stowed = 100;

/// The pleats of a fan that is held at the middle of the screen's lower edge. Angles count towards the left.
struct Fan {
  Node* hinge = nullptr;
  Node* rivet = nullptr;
  std::vector<Node*> pleats;

  /// Spreads it between two angles; the pleats beyond them lie stacked at its edges.
  void Spread(float left, float right) const {
    const Vec2 screen = hinge->Parent()->Size();
    hinge->SetScale(glm::length(Vec2{screen.x / 2, screen.y}) / FanRadius);
    for (int index = 0; index < PleatCount; ++index) {
      const float open = ((PleatCount - 1) / 2.f - index) * PleatAngle;
      pleats[index]->SetRotation(std::min(std::max(open, right), left));
    }
  }

  void Open(float time) const {
    Spread(Stowed, Lerp(Stowed, -Stowed, Phase(time, 0, UILoading::OpenTime - 0.05f, Ease::InOutSine)));
    rivet->SetScale(Phase(time, 0, 0.2f));
  }

  void Fold(float time) const {
    Spread(Lerp(Stowed, -Stowed, Phase(time, 0, UILoading::FoldTime, Ease::InOutSine)), -Stowed);
    rivet->SetScale(1 - Phase(time, UILoading::FoldTime - 0.15f, UILoading::FoldTime));
  }
};

Draft FanLayout(Fan& fan) {
  const Draft hinge = Draft{"Fan"}.Anchored(Anchor::Bottom).Bind(fan.hinge);
  for (int index = 0; index < PleatCount; ++index) {
    hinge.Child(kit::Picture("fan_pleat_" + std::to_string(index)).Pivot(Anchor::Bottom).Bind(fan.pleats));
  }
  return hinge.Child(kit::Picture("fan_rivet").Bind(fan.rivet));
}

}  // namespace

Draft LoadingLayout() {
  const Draft root = kit::PanelRoot("UILoading");
  auto* panel = &root.Add<UILoading>();
  Fan fan;
  root.Child(FanLayout(fan));
  panel->animator = &root.Add<Animator>({.states = {
                                             {.duration = UILoading::OpenTime,
                                              .pose = [fan](float time) { fan.Open(time); },
                                              .cues = {{0, [panel] { panel->FanIn(); }}}},
                                             {.parameter = std::string{UILoading::Hide},
                                              .duration = UILoading::FoldTime,
                                              .pose = [fan](float time) { fan.Fold(time); },
                                              .cues = {{0, [panel] { panel->FanOut(); }}}},
                                         }});
  return root;
}

}  // namespace radever
