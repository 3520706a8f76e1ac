/*
 * Plays the fades of the two reusable messages, each of which keeps its sequence so that a new
 * text can cut off the old one.
 */
#include "player/messages/PopMsg.h"

#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"

namespace radever {

void PopMsg::Show(std::string_view message) {
  text->SetText(message);
  // Stops without completing, so the alpha stays where it was.
  sq.Kill();
  sq = Sequence{*this}
           .Append(tween::Fade(*canvasGroup, 1, 0.5f))
           .AppendInterval(1.5f)
           .Append(tween::Fade(*canvasGroup, 0, 0.5f));
}

void LittlePopMsg::Show(std::string_view message, Vec3 position) {
  // Completing leaves the alpha at 0 and the node at the end of its rise, hence the new position
  // comes after it.
  sq.Kill(/*complete=*/true);
  GetNode().SetPosition(position);
  text->SetText(message);
  sq = Sequence{*this}
           .Append(tween::Fade(*cg, 1, 0.4f))
           .Join(tween::LocalMoveBy(GetNode(), {0, 100}, 1.4f))
           .Insert(1, tween::Fade(*cg, 0, 0.4f));
}

}  // namespace radever
