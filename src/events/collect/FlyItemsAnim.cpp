/*
 * Animates won items hopping from places around a point onto that point, while a label with their
 * number rises and fades. Init hides the pieces and puts them in their starting places, and Play
 * then builds one sequence out of an icon flight for each visible item and the label's own. The
 * flights read the icons' positions while they are being built, so Init has to come before each
 * Play.
 */
#include "events/collect/FlyItemsAnim.h"

#include <array>

#include "engine/particles/ParticleSystem.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"
#include "events/collect/CollectWidgets.h"
#include "player/audio/IAudioService.h"
#include "player/particles/IParticleSystemService.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

constexpr std::array<Vec2, FlyItemsAnim::MaxIcons> IconPlaces{{{190, 50}, {250, 20}, {150, -20}, {210, -50}}};
/// Over the row's score, straddling the row's top edge, so that its short rise stays clear of the list's frame and of
/// the score in the row above.
constexpr Vec2 LabelPlace{120, 60};
constexpr float LabelRise = 30;
constexpr float Squash = 10;

// Both transparent and without size, so the tweens can bring the piece in by fade and scale
// together.
void HideAt(CanvasGroup& piece, Vec2 place) {
  piece.SetAlpha(0);
  piece.GetNode().SetScale(0);
  piece.GetNode().SetLocalPosition(place);
}

}  // namespace

void FlyItemsAnim::Init(int order) {
  sortingOrder = order;
  GetNode().Require<Canvas>().SetSortingOrder(order);
  // Running tweens go first, or they would move the pieces again after they are reset.
  tween::Kill(*this);
  for (int i = 0; i < MaxIcons; ++i) HideAt(*cgItems[i], IconPlaces[i]);
  HideAt(*cgText, LabelPlace);
}

Tween FlyItemsAnim::Play(Vec3 position, int count) {
  GetNode().SetPosition(position);
  txtCount->SetText("+" + std::to_string(count));
  const Sequence flight{*this};
  // Two items start at 0 and 0.15 s. Ten still send four icons, the last at 0.45 s, under a label
  // that reads +10. Each flight takes 1 s and the label ends at 1.5 s, so the label sets the whole
  // length.
  for (int i = 0; i < std::min(count, MaxIcons); ++i) flight.Insert(i * 0.15f, FlyItem(*cgItems[i]));
  return flight.Insert(0.3f, TextSequence()).SetId(*this);
}

Sequence FlyItemsAnim::FlyItem(CanvasGroup& icon) {
  Node& node = icon.GetNode();
  // Squash is added because the icon is pressed down by as much before it sets off. From (190, 50)
  // the way is (-190, -40). The squash leaves the icon at (190, 40), and the way then ends at (0,
  // 0), the point given to Play.
  const Vec2 way = Vec2{0, Squash} - Vec2{node.LocalPosition()};
  return Sequence{*this}
      .AppendCallback([this] { GetService<IAudioService>().PlaySfx(AudioKey::rank_tile_show); })
      .Append(tween::Scale(node, 1.1f * TargetScale, 0.2f).SetEase(Ease::OutBack))
      .Join(tween::Fade(icon, 1, 0.2f))
      .AppendInterval(0.2f)
      .Append(tween::ScaleY(node, TargetScale, 0.1f))
      .Join(tween::LocalMoveBy(node, {0, -Squash}, 0.1f))
      .Append(tween::ScaleX(node, TargetScale, 0.3f).SetEase(Ease::OutBack))
      .Join(tween::LocalMoveBy(node, {0, 80}, 0.15f).SetLoops(2, Loop::Yoyo))
      .Join(tween::LocalMoveBy(node, way, 0.3f).SetEase(Ease::InOutSine))
      .AppendCallback([this, &node] {
        GetService<IAudioService>().PlaySfx(AudioKey::rank_tile_bling);
        QueueEdgeSparkles(*this, node, 200, sortingOrder);
      })
      .Append(tween::Fade(icon, 0, 0.2f));
}

Sequence FlyItemsAnim::TextSequence() {
  Node& label = cgText->GetNode();
  return Sequence{*this}
      .Append(tween::Scale(label, 1, 0.2f).SetEase(Ease::OutBack))
      .Join(tween::Fade(*cgText, 1, 0.2f))
      .Append(tween::LocalMoveBy(label, {0, LabelRise}, 1))
      .Join(tween::Fade(*cgText, 0, 1));
}

void QueueEdgeSparkles(const GameComponent& sender, const Node& node, float rate, int sortingOrder) {
  // Size and place are taken now and the callback holds only copies, so it doesn't need the node
  // when it runs.
  const Vec2 size = node.Size() * node.WorldScale();
  sender.GetService<IParticleSystemService>().QueueParticle(
      "rect_0", node.Position(), 1, [=](ParticleSystem& sparkles) {
        sparkles.effect.shape.size = size;
        sparkles.effect.rate = rate;
        SetSortingBelow(sparkles.GetNode(), SortingLayer::UI, sortingOrder);
      });
}

Draft FlyItemsLayout() {
  const Draft root = Draft{"FlyItems"}.With<Canvas>();
  auto& anim = root.Add<FlyItemsAnim>();
  for (int i = 0; i < FlyItemsAnim::MaxIcons; ++i) {
    // The item is made larger by the inverse of the landing scale, about 286, so that a landed
    // icon measures 100. Init reads MaxIcons entries of cgItems, and this loop provides them.
    root.Child(CollectItemLayout(100 / FlyItemsAnim::TargetScale).With<CanvasGroup>().Bind(anim.cgItems));
  }
  const Draft label =
      kit::DynamicLabel({.style = kit::Style::Outlined, .size = 72, .color = kit::palette::Gold, .width = 130});
  return root.Child(label.With<CanvasGroup>().Bind(anim.cgText).Bind(anim.txtCount));
}

}  // namespace radever
