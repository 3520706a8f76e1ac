/*
 * Builds the rating dialog: the pleading tile, a line of text, five stars and two buttons. The
 * binds fill the fields of UIReview and EmotionAnime, which show, hide and move these widgets
 * later.
 */
#include "screens/review/UIReview.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "screens/review/EmotionAnime.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

/// A tile that begs for a good rating. Each pair of parts is one picture and its mirror image.
Draft PleadingTile() {
  const Draft tile = kit::Picture("review_tile").Scaled(2);
  auto& face = tile.Add<EmotionAnime>();
  const auto pair = [&](std::string_view sprite, Vec2 at, Node*& left, Node*& right) {
    tile.Children({kit::Picture(sprite).At(-at.x, at.y).Bind(left), kit::Picture(sprite).At(at.x, at.y).Bind(right)});
    // A negative x scale mirrors the picture. The bind just before has set the pointer, so this
    // has to come after the children are added.
    right->SetScale({-1, 1});
  };
  // The brows start at BrowHigh, the height at which each round of their animation ends.
  pair("review_brow", {31, EmotionAnime::BrowHigh}, face.browLeft, face.browRight);
  pair("review_eye", {29, 8}, face.eyeLeft, face.eyeRight);
  pair("review_tear", {45, -13}, face.tearLeft, face.tearRight);
  pair("review_hand", {16, -62}, face.handLeft, face.handRight);
  return Draft{"Mascot"}.Size(400, 380).Children({kit::Rays(520), tile});
}

Draft Stars(UIReview& panel) {
  constexpr Vec2 Size{140, 140};
  const Draft row = kit::Row({.spacing = 14}).With<CanvasGroup>().Bind(panel.starsCanvasGroup);
  for (int star = 1; star <= UIReview::MaxStars; ++star) {
    // The filled star lies on the empty one, and only the filled one is bound to starImgs.
    // Switching it off therefore leaves the outline in place.
    const Draft look =
        kit::Picture("icon_star_empty", Size).Child(kit::Picture("icon_star", Size).Bind(panel.starImgs));
    // Both vectors grow in the same order, so index 2 is the third star in starImgs and in
    // starBtns, as the listeners expect.
    row.Child(kit::Pressable("btnStar" + std::to_string(star), look).Bind(panel.starBtns));
  }
  return row;
}

}  // namespace

Draft ReviewLayout() {
  auto [root, panel, body] = kit::Dialog<UIReview>({.title = "review_title", .closable = false, .spacing = 20});
  // The cancel button has no text here because OfferFeedback writes it when the dialog opens. It
  // also hides the divider and the feedback button until fewer than five stars are chosen.
  body.Children({
      PleadingTile().Bind(panel.emotionAnime),
      kit::Paragraph("review_content"),
      Stars(panel),
      kit::Picture("divider").Bind(panel.divideImage),
      kit::Row({},
               {
                   kit::Button("cancelBtn", {.tone = Tone::Lacquer, .width = 380})
                       .Bind(panel.cancelBtn)
                       .Bind(panel.txtCancel),
                   kit::Button("feedBackBtn", {.text = "feedback", .width = 380}).Bind(panel.feedBackBtn),
               }),
  });
  return root;
}

}  // namespace radever
