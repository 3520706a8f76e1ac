/*
 * Builds the frames that panels stand in: a root, then either a screen body over an optional
 * backdrop and dimmer, or a paper dialog over a dimmer. Layers are added from back to front, so
 * the order of the Child calls matters. DressDialog also fills fields of the panel it is given, so
 * that component must exist before the dialog is dressed.
 */
#include "ui/kit/Panels.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Layout.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Containers.h"
#include "ui/kit/Pictures.h"
#include "ui/panels/SafeArea.h"
#include "ui/widgets/DownClearCanvasGroup.h"

namespace radever::kit {
namespace {

constexpr float DialogSide = 78;
constexpr float DialogFoot = 108;
/// Room around a dialog for the ribbon and the close disc, which stick out.
constexpr Vec2 DialogClearance{60, 170};

/// Scales its node down as far as its only child needs to fit its parent.
class ShrinkToFit final : public Component {
  void OnLateUpdate() override {
    Node& node = GetNode();
    // The child's size is only current once pending layout is done. A dialog 976 by 1900 in a room
    // of 1080 by 1920 gives 1.04 across and 1920 / 2070 = 0.93 down, so it is scaled to 0.93; the
    // cap of 1 keeps small ones from growing.
    layout::Flush();
    const Vec2 room = node.Parent()->Size() / (node.Child(0).Size() + DialogClearance);
    const float scale = std::min({room.x, room.y, 1.f});
    if (scale != node.Scale().x) node.SetScale(scale);
  }
};

// Keeps a piece out of the paper's vertical layout, so that it can be placed by hand and adds no
// height.
Draft Ornament(const Draft& draft) { return draft.With<LayoutElement>({.ignoreLayout = true}); }

/// The dimmer gets a second group around it, since its own belongs to the dialog's animations.
Draft ClearedWhilePressed(const Draft& dimmer, const Draft& front) {
  const Draft pane = Draft{"SeeThrough"}.Stretch().With<CanvasGroup>().Child(dimmer);
  pane.Add<DownClearCanvasGroup>().canvasGroups = {&front.Add<CanvasGroup>()};
  return pane;
}

}  // namespace

Draft PanelRoot(std::string name) {
  // Inactive counts as hidden, so the panel stays unseen until its show sequence activates it.
  return Draft{std::move(name)}.Stretch().Inactive().With<Canvas>().With<CanvasGroup>();
}

Draft Dimmer(Color color) { return Draft{"Dimmer"}.Stretch().With<Image>({.color = color}).With<CanvasGroup>(); }

Draft SafeBody(float maxWidth) { return Draft{"Body"}.Stretch().With<SafeArea>({.maxWidth = maxWidth}); }

Draft DressScreen(const Draft& root, const ScreenOptions& options) {
  if (options.themed || !options.background.empty()) {
    // The backdrops take no presses, so this clear image on the root stops them instead. If both
    // are asked for, the themed backdrop wins.
    root.With<Image>({.color = Color::Clear()});
    root.Child(options.themed ? ThemedBackdrop() : Backdrop(options.background));
  }
  if (options.dimmed) root.Child(Dimmer());
  const Draft body = SafeBody();
  root.Child(body);
  return body;
}

Draft DressDialog(const Draft& root, PopUIPanel& panel, const DialogOptions& options) {
  const Draft body = Column({.spacing = options.spacing, .width = options.contentWidth});
  const float width = options.contentWidth + 2 * DialogSide;
  const float head = options.ribbon ? 140 : 104;
  // The height of 0 is only a start, as the fitter sets it: under a ribbon a body 500 high makes
  // 140 + 500 + 108 = 748.
  const Draft paper = Plate("dialog", {width, 0})
                          .With<VerticalLayoutGroup>({.padding = {DialogSide, head, DialogSide, DialogFoot}})
                          .With<ContentSizeFitter>({.height = true})
                          .Child(body);
  // Plates let presses through, but one on the paper must not reach the dimmer behind it.
  paper->Require<Image>().SetRaycastTarget(true);
  if (options.ribbon) paper.Child(Ornament(Ribbon(options.title, width - 200)).Anchored(Anchor::Top).At(0, -22));
  if (options.closable) paper.Child(Ornament(CloseDisc()).Anchored(Anchor::TopRight).At(-36, -36).Bind(panel.btnBack));

  const Draft dimmer = Dimmer().Bind(panel.cgBlocker);
  // The shrinking scale goes on the outer node and the panel's field points at the paper, so
  // scaling one does not overwrite the other.
  const Draft front = SafeBody().Child(Draft{"Fit"}.With<ShrinkToFit>().Child(paper.Bind(panel.panel)));
  root.Children({options.seeThrough ? ClearedWhilePressed(dimmer, front) : dimmer, front});
  return body;
}

}  // namespace radever::kit
