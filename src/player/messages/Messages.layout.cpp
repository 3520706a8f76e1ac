/*
 * Builds the node trees of the toast, the small rising text, the praise and the score. Each puts
 * its message component and a fader on the root and binds the text or picture below it, so one
 * alpha fades the whole message. The Show methods use these pointers without a test, so a layout
 * has to fill them all.
 */
#include "engine/assets/Catalogue.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "player/messages/PairPopUps.h"
#include "player/messages/PopMsg.h"
#include "ui/kit/Containers.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Pictures.h"

namespace radever {

namespace {

/// A message is invisible until it is shown, and never in the way of a touch.
CanvasGroup* AddFader(const Draft& root) {
  // Starts at alpha 0, from which the Show methods fade in.
  return &root.Add<CanvasGroup>({.alpha = 0, .interactable = false, .blocksRaycasts = false});
}

}  // namespace

Draft PopMsgLayout() {
  const Draft root = kit::Column({.padding = Insets::Sides(50, 34)}).Named("PopMsg").At(0, 200);
  auto& toast = root.Add<PopMsg>();
  toast.canvasGroup = AddFader(root);
  return root.With<Image>({.sprite = LoadSprite("toast")})
      .Child(kit::Paragraph({}, {.style = kit::Style::Light}).Bind(toast.text));
}

Draft LittlePopMsgLayout() {
  const Draft root{"LittlePopMsg"};
  auto& message = root.Add<LittlePopMsg>();
  message.cg = AddFader(root);
  return root.Child(kit::DynamicLabel({.style = kit::Style::Outlined, .size = 42, .lines = 2}).Bind(message.text));
}

Draft PopPraiseLayout() {
  // The picture is a child, so KeepOnScreen can shift it sideways while the tween moves the root.
  const Draft root{"PopPraise"};
  auto& praise = root.Add<PopPraise>();
  praise.cg = AddFader(root);
  // Clear of the score, which rises from the same point.
  return root.Child(Draft{"Word"}.At(0, 120).With<Image>({}).Bind(praise.img));
}

Draft PopScoreLayout() {
  const Draft root{"PopScore"};
  auto& score = root.Add<PopScore>();
  score.cg = AddFader(root);
  return root.Child(kit::DynamicLabel({.style = kit::Style::Title, .size = 62, .width = 360}).Bind(score.text));
}

}  // namespace radever
