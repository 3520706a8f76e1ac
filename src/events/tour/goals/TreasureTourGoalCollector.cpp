/*
 * Keeps a tour level's goal in step with the board. In Collect mode OnTilesPaired stores a matched
 * pair at once, while OnTilesClamped sends a comet to the icon, which shows the new count when the
 * comet lands; the shown count can therefore lag behind the stored one. An undo corrects the
 * store, cancels the comets and redraws the icons. In other modes pairs and undos copy the current
 * score into the score goal.
 */
#include "events/tour/goals/TreasureTourGoalCollector.h"

#include "board/IGameScoreService.h"
#include "board/IGameService.h"
#include "board/hud/Combo.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/Tween.h"
#include "events/tour/goals/TreasureTourCollectGoal.h"
#include "framework/particles/ParticleSystemExtension.h"
#include "framework/prefs/IPrefService.h"
#include "player/audio/IAudioService.h"
#include "player/particles/IParticleSystemService.h"
#include "player/vibration/IVibrateService.h"

namespace radever {
namespace {

constexpr const char* PulseId = "treasure_tour_scale";
constexpr int TilesInPair = 2;

}  // namespace

void TreasureTourGoalCollector::OnCreate() {
  GetService<IPrefService>().Persist(sparePairs, "TreasureTourSparePairs");
  // Registered here and not in OnEnable because OnGameStart may deactivate this node, which must
  // still hear the next start to show itself again.
  RegisterEvent(this, &TreasureTourGoalCollector::OnGameStart);
}

void TreasureTourGoalCollector::OnEnable() {
  RegisterEvent(this, &TreasureTourGoalCollector::OnTilesPaired);
  RegisterEvent(this, &TreasureTourGoalCollector::OnTilesClamped);
  RegisterEvent(this, &TreasureTourGoalCollector::OnUndo);
  RegisterEvent(this, &TreasureTourGoalCollector::OnUpdateScore);
  RegisterEvent(this, &TreasureTourGoalCollector::OnUpdateCombo);
  RegisterEvent(this, &TreasureTourGoalCollector::OnUpdateScoreWithAnim);
  // A game announces its score before its start, which may be what woke this display.
  SetScore(GetService<IGameScoreService>().Score());
}

void TreasureTourGoalCollector::OnDisable() {
  UnRegisterEvent(this, &TreasureTourGoalCollector::OnTilesPaired);
  UnRegisterEvent(this, &TreasureTourGoalCollector::OnTilesClamped);
  UnRegisterEvent(this, &TreasureTourGoalCollector::OnUndo);
  UnRegisterEvent(this, &TreasureTourGoalCollector::OnUpdateScore);
  UnRegisterEvent(this, &TreasureTourGoalCollector::OnUpdateCombo);
  UnRegisterEvent(this, &TreasureTourGoalCollector::OnUpdateScoreWithAnim);
}

void TreasureTourGoalCollector::OnDestroy() {
  // The flights belong to the comets, not to this node, and their OnComplete uses this, so they
  // must not outlive it.
  tween::Kill(FlightId);
  tween::Kill(PulseId);
}

void TreasureTourGoalCollector::OnGameStart(const GameStartEvent& event) {
  comboScreenEffect->Clear();
  // Killed before the icons are destroyed. A kill without completion skips OnArrival, so no comet
  // of the previous game reports to the new one.
  tween::Kill(FlightId);
  tween::Kill(PulseId);
  // The exchange empties the list, so no destroyed icon stays in it when a mode other than Collect
  // returns early below.
  for (TreasureTourCollectGoal* goal : std::exchange(collectGoals, {})) goal->GetNode().DestroyNow();

  SetActive(IsTourMode(event.mode));
  goScoreMode->SetActive(event.mode == GameMode::Score);
  collectGoalRoot->SetActive(event.mode == GameMode::Collect);
  txtScoreGoal->SetText(std::to_string(gamePlay->ScoreGoal().Value().second));
  if (event.mode != GameMode::Collect) return;

  if (!event.isSave) sparePairs.SetValue({});
  for (const auto& [face, progress] : gamePlay->CollectGoalMap()) {
    collectGoals.push_back(&Instantiate<TreasureTourCollectGoal>(collectGoalTemplate, collectGoalRoot));
    collectGoals.back()->Init(face, progress);
  }
}

void TreasureTourGoalCollector::OnTilesPaired(const TilesPairedEvent& event) {
  IsCollecting() ? CountPair(event.tile1.typeId) : NoteScore();
}

void TreasureTourGoalCollector::OnUndo(const UndoTilesEvent& event) {
  if (event.type == UndoType::MultiCancel) return;
  tween::Kill(FlightId);
  if (!IsCollecting()) return NoteScore();

  TakePairBack(event.updatedTiles.at(0).typeId);
  // Every icon, since the comets of other faces will not arrive now.
  for (TreasureTourCollectGoal* goal : collectGoals) goal->SetProgress(gamePlay->CollectGoalMap().at(goal->Type()));
}

void TreasureTourGoalCollector::OnUpdateScoreWithAnim(const UpdateScoreWithAnimEvent& event) {
  SetCombo(event.currentCombo);
  if (IsCollecting()) return;
  PopPoints(event.scoreAdd, event.center);
  CountScoreTo(event.currentScore);
}

bool TreasureTourGoalCollector::IsCollecting() const {
  return GetService<IGameService>().GameMode() == GameMode::Collect;
}

// With a target of 6, a pair made at 4 stores 6, and the next pair becomes a spare. TakePairBack
// then uses up the spare first and leaves 6 standing; one more undo lowers it to 4. Faces without
// a goal are ignored.
void TreasureTourGoalCollector::CountPair(int face) {
  if (!gamePlay->CollectGoalMap().contains(face)) return;
  const auto [collected, target] = gamePlay->CollectGoalMap().at(face);
  if (collected < target) return AddCollected(face, TilesInPair);
  ++sparePairs.Edit()[face];
  sparePairs.ForceNotify();
}

void TreasureTourGoalCollector::TakePairBack(int face) {
  if (!gamePlay->CollectGoalMap().contains(face)) return;
  if (int& spare = sparePairs.Edit()[face]; spare > 0) {
    --spare;
    sparePairs.ForceNotify();
  } else if (gamePlay->CollectGoalMap().at(face).first > 0) {
    AddCollected(face, -TilesInPair);
  }
}

void TreasureTourGoalCollector::AddCollected(int face, int tiles) {
  gamePlay->CollectGoalMap()[face].first += tiles;
  gamePlay->SaveGoalMap();
  SendEvent(UpdateColorEvent{});
}

void TreasureTourGoalCollector::NoteScore() {
  gamePlay->ScoreGoal().SetValue({GetService<IGameScoreService>().Score(), gamePlay->ScoreGoal().Value().second});
}

void TreasureTourGoalCollector::OnTilesClamped(const TilesClampedEvent& event) {
  for (TreasureTourCollectGoal* goal : collectGoals) {
    const int target = gamePlay->CollectGoalMap().at(goal->Type()).second;
    // Compares the shown count, not the stored one: when the final pair has already raised the
    // store to 6 of 6, the icon still shows 4 and the comet must fly.
    if (goal->Type() == event.tile1.typeId && goal->Current() < target) Fly(event.center, *goal);
  }
}

void TreasureTourGoalCollector::Fly(Vec3 from, TreasureTourCollectGoal& goal) {
  ParticleSystem& comet = GetService<IParticleSystemService>().CreateParticle("trail_3");
  comet.GetNode().SetPosition(from);
  comet.Play();
  // The comet owns its flight, so that it is cleared away even when the screen goes first.
  Sequence{comet}
      .Append(tween::Move(comet.GetNode(), goal.GetNode().Position(), 0.8f).SetEase(Ease::InOutQuad))
      .SetId(FlightId)
      .OnComplete([this, &comet, icon = Ref<TreasureTourCollectGoal>{goal}] {
        // Stopping the emission marks the comet as arrived, which OnKill reads below to tell a
        // landing from an early kill.
        comet.Stop();
        if (icon) OnArrival(*icon);
      })
      .OnKill([&comet] {
        // After a landing the node stays a little longer, so that particles already emitted can
        // fade; a comet cut short is removed without that delay.
        const bool arrived = !comet.IsEmitting();
        arrived ? ParticleSystemExtension::DelayDestroy(&comet, 1) : comet.GetNode().Destroy();
      });
}

void TreasureTourGoalCollector::OnArrival(TreasureTourCollectGoal& goal) {
  goal.SetProgress(gamePlay->CollectGoalMap().at(goal.Type()));
  GetService<IAudioService>().PlaySfx(AudioKey::cc_target);
  GetService<IVibrateService>().Vibrate(VibrateWhere::Default);
  // Pulses share one id. Finishing the running one returns its icon to normal size; otherwise a
  // quick second arrival would start from a swollen scale and yoyo back to that.
  tween::Kill(PulseId, /*complete=*/true);
  tween::Scale(goal.GetNode(), 1.2f, 0.2f).SetLoops(2, Loop::Yoyo).SetId(PulseId);
}

}  // namespace radever
