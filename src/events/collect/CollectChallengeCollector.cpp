/*
 * Slides a counter in when a pair of items is matched, flies a comet to it and then changes the
 * number. The service owns the count; this component shows it, and writes it back only on a new
 * game and on an undo. Separate tweens drive the flight, the retreat and the number, and each is
 * killed before a new one takes its place.
 */
#include "events/collect/CollectChallengeCollector.h"

#include "board/BoardEvents.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Text.h"
#include "events/collect/CollectWidgets.h"
#include "events/collect/ICollectChallengeService.h"
#include "framework/particles/ParticleSystemExtension.h"
#include "player/audio/IAudioService.h"
#include "player/particles/IParticleSystemService.h"
#include "player/vibration/IVibrateService.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

constexpr float ParkedX = -300;
constexpr float SlideTime = 0.2f;
constexpr float FlightTime = 0.8f;

bool IsItem(const TileData& tile) { return tile.typeId == TileConst::CollectChallengeId; }

}  // namespace

void CollectChallengeCollector::OnCreate() {
  SetPresence(0);
  RegisterEvent(this, &CollectChallengeCollector::OnGameStart);
  RegisterEvent(this, &CollectChallengeCollector::OnTilesClamped);
  RegisterEvent(this, &CollectChallengeCollector::OnUndo);
}

void CollectChallengeCollector::OnGameStart(const GameStartEvent& start) {
  if (!start.isSave) challenge.SetInGameCollectChallengeItemCount(0);
  SetCargoCount(challenge.InGameCollectChallengeItemCount(), 0);
}

void CollectChallengeCollector::OnTilesClamped(const TilesClampedEvent& pair) {
  if (!IsItem(pair.tile1)) return;
  Show(pair.center);
  // The number waits 0.2 + 0.8 seconds, until the comet has landed. The count must already include
  // this pair, which the service adds on TilesPairedEvent.
  SetCargoCount(challenge.InGameCollectChallengeItemCount(), SlideTime + FlightTime);
}

void CollectChallengeCollector::OnUndo(const UndoTilesEvent& undo) {
  if (std::ranges::none_of(undo.recoveredTiles, IsItem)) return;
  // Takes back the 2 that the service added for the pair; its setter stops at 0.
  challenge.SetInGameCollectChallengeItemCount(challenge.InGameCollectChallengeItemCount() - 2);
  SetCargoCount(challenge.InGameCollectChallengeItemCount(), 0);
  showing.Kill();
  Hide(0);
}

void CollectChallengeCollector::Show(Vec3 start) {
  // The old flight must be killed before `showing` is assigned again, because its OnKill asks
  // `showing` whether it was complete.
  showing.Kill();
  hiding.Kill();
  const Ref<ParticleSystem> comet = GetService<IParticleSystemService>().CreateParticle("trail_3");
  comet->GetNode().SetPosition(start);
  comet->Play();

  const auto arrive = [this, comet] {
    GetService<IAudioService>().PlaySfx(AudioKey::cc_target);
    GetService<IVibrateService>().Vibrate(VibrateWhere::TilePaired);
    comet->Stop();
  };
  // The counter is out after 0.2 seconds, the comet lands at 1.0 and four pulses of 0.1 end at
  // 1.4; Hide then waits 0.3. The target is read while the plate may still be parked, which works
  // because iconRoot does not slide with it.
  showing = Sequence{*this}
                .Append(SlideTo(1))
                .Append(tween::Move(comet->GetNode(), iconRoot->Position(), FlightTime).SetEase(Ease::InOutQuad))
                .AppendCallback(arrive)
                .Append(tween::Scale(*img, 1.2f, 0.1f).SetLoops(4, Loop::Yoyo))
                .SetId(ShowId)
                .OnComplete([this] { Hide(0.3f); })
                .OnKill([this, comet] {
                  // A kill may come in the middle of a pulse.
                  img->SetScale(1);
                  if (showing.IsComplete()) return ParticleSystemExtension::DelayDestroy(comet, 1);
                  if (comet) comet->GetNode().Destroy();
                });
}

void CollectChallengeCollector::Hide(float delay) {
  hiding.Kill();
  hiding = SlideTo(0).SetDelay(delay).SetId("ccc_hide");
}

void CollectChallengeCollector::SetCargoCount(int count, float delay) {
  // Drops a number still waiting to be shown. Nothing is lost, since each call brings the whole
  // count and not a difference.
  counting.Kill();
  counting = Sequence{*this}
                 .AppendInterval(delay)
                 .AppendCallback([this, count] { txt->SetText(std::to_string(count)); })
                 .Append(tween::Scale(txt->GetNode(), 1.5f, 0.1f))
                 .Append(tween::Scale(txt->GetNode(), 1, 0.1f))
                 .SetId("ccc_text");
}

// It fades as it slides, since in a wide window its parking place is still on the screen.
void CollectChallengeCollector::SetPresence(float presence) {
  rt->SetAlpha(presence);
  rt->GetNode().SetLocalPosition(Vec2{Lerp(ParkedX, 0.f, presence), 0});
}

Tween CollectChallengeCollector::SlideTo(float presence) {
  // Starting from the present alpha lets a slide that was cut short go on from where it stood.
  // Alpha thus stands for the presence, and must be changed through SetPresence alone.
  return tween::To(
      *this, [this] { return rt->Alpha(); }, [this](float value) { SetPresence(value); }, presence, SlideTime);
}

Draft CollectChallengeCollectorLayout() {
  constexpr Vec2 itemPlace{-40, 0};
  const Draft root = Draft{"CollectChallengeCollector"}.Size(220, 200);
  auto& collector = root.Add<CollectChallengeCollector>();
  return root.Children({
      Draft{"IconRoot"}.At(itemPlace.x, itemPlace.y).Bind(collector.iconRoot),
      kit::Plate("hud_plate", {200, 120})
          .With<CanvasGroup>()
          .Bind(collector.rt)
          .Children({
              kit::Picture("glow", {150, 150}, kit::palette::Gold).At(itemPlace.x, itemPlace.y),
              CollectItemLayout(112).At(itemPlace.x, itemPlace.y).Bind(collector.img),
              kit::DynamicLabel({.style = kit::Style::Outlined, .size = 60, .width = 76}).At(48, 2).Bind(collector.txt),
          }),
  });
}

}  // namespace radever
