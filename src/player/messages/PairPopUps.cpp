/*
 * Shows the praise and the score of a pair: both fade in while rising, fade out and destroy their
 * node, so an instance serves for one showing.
 */
#include "player/messages/PairPopUps.h"

#include "engine/render/Camera.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"
#include "player/audio/IAudioService.h"
#include "player/localization/LocalizedPicture.h"

namespace radever {

namespace {

void RiseAndVanish(const Component& popUp, CanvasGroup& group, Vec3 from) {
  Node& node = popUp.GetNode();
  tween::Kill(popUp);
  node.SetPosition(from);
  group.SetAlpha(0);
  Sequence{popUp}
      .Append(tween::Fade(group, 1, 0.3f))
      .Join(tween::LocalMoveBy(node, {0, 100}, 0.8f))
      .Append(tween::Fade(group, 0, 0.3f))
      .SetId(popUp)
      .OnComplete([&node] { node.Destroy(); });
}

}  // namespace

void PopPraise::Show(std::string_view name, Vec3 position) {
  GetService<IAudioService>().PlaySfx(AudioKey::praise);
  RiseAndVanish(*this, *cg, position);
  img->SetSprite(LoadLocalizedPicture(*this, "InGamePraise", name));
  img->SetNativeSize();
  // Has to come last, since it measures the picture, whose place, sprite and size are set above.
  KeepOnScreen();
}

void PopPraise::KeepOnScreen() {
  Node& picture = img->GetNode();
  // On a screen from -5 to 5, a box from -6 to -2 moves by 1, one from 3 to 6 by -1, and one that
  // fits by 0.
  const Rect box = picture.WorldRect();
  const Rect screen = Camera::WorldView();
  // Of a picture wider than the screen the beginning shows.
  const float shift = box.min.x < screen.min.x ? screen.min.x - box.min.x : std::min(screen.Max().x - box.Max().x, 0.f);
  picture.SetPosition(picture.Position() + Vec3{shift, 0, 0});
}

void PopScore::Show(std::string_view points, Vec3 position, Color color) {
  text->SetText(points);
  text->SetColor(color);
  RiseAndVanish(*this, *cg, position);
}

}  // namespace radever
