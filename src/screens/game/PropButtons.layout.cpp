/*
 * Builds the prop buttons' nodes and binds the parts that UpdateState switches on and off.
 * PropDisc makes the three round ones from a type and an icon name, the lose dialog's pill comes
 * from kit::Button, and both kinds pass through WithBadges for the count and the ad sign.
 */
#include "screens/game/PropButtons.h"

#include "engine/assets/Catalogue.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "ui/kit/Kit.h"

namespace radever {

namespace {

/// The count and the offer of an ad take turns in one place.
Draft WithBadges(const Draft& root, AbstractPropBtn& button, Vec2 place) {
  const Draft ad = kit::Plate("badge", {68, 68}).Child(kit::Picture("icon_ad_white", {44, 44}));
  return root.Children({
      kit::Badge().Anchored(place).Bind(button.goProp).Bind(button.txtPropCount),
      ad.Anchored(place).Bind(button.goAd),
  });
}

template <class T>
Draft PropDisc(std::string icon) {
  const Draft root = kit::Disc(std::string{TypeName<T>()}, {.icon = std::move(icon), .size = 180});
  T& button = root.Add<T>();
  button.imgIcon = kit::Part<Image>(root, "imgIcon");
  root.Child(kit::Picture("icon_lock").At(0, 6).Bind(button.imgLock));
  return WithBadges(root, button, {0.84f, 0.84f});
}

}  // namespace

Draft PropBtnHintLayout() { return PropDisc<PropBtnHint>("icon_hint"); }

Draft PropBtnShuffleLayout() { return PropDisc<PropBtnShuffle>("icon_shuffle"); }

Draft PropBtnUndoLayout() {
  const Draft root = PropDisc<PropBtnUndo>("icon_undo_faded");
  auto& undo = root->Require<PropBtnUndo>();
  undo.spriteCanUndo = LoadSprite("icon_undo");
  // The faded icon that the disc was made with is kept as the sprite for nothing to undo, so it
  // must be read before ShowCanUndo first swaps it.
  undo.spriteCannotUndo = undo.imgIcon->GetSprite();
  return root;
}

Draft PropBtnLoseShuffleLayout() {
  const Draft root = kit::Button("PropBtnLoseShuffle", {.icon = "icon_shuffle_white"});
  auto& button = root.Add<PropBtnLoseShuffle>();
  // imgIcon and imgLock stay null on this button, which UpdateState allows for.
  button.txtUseShuffle = kit::Part<Text>(root, "txtLabel");
  return WithBadges(root, button, {0.94f, 0.88f});
}

}  // namespace radever
