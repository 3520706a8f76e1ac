/*
 * Turns game events into quest progress: the constructors subscribe to pairings, undos, used props
 * or wins, and the handlers pass a step to the inherited `Count`. The face quest also draws a face
 * for the day, stores it with its data and takes a step back on an undo. A separate command puts
 * that face on the board while the quest is open, and two of the win quests can lead the player to
 * their own screen.
 */
#include "player/quests/QuestKinds.h"

#include <algorithm>

#include "board/BoardEvents.h"
#include "board/RefaceSomeTiles.h"
#include "engine/core/Random.h"
#include "player/quests/IDailyQuestService.h"
#include "screens/flow/FlowEvents.h"
#include "ui/panels/IUIService.h"
#include "ui/shell/UIExtension.h"

namespace radever {

class UIDailyChallenge;
class UITreasureTourMap;

namespace {

using TileConst::FirstFace;
using TileConst::LastFace;

template <class Screen>
void LeaveFor(IUIService& ui) {
  // This captures the service that `ui` refers to, not the parameter, so the callback may run
  // after `LeaveFor` has returned.
  const auto replaceEverything = [&ui] {
    ui.ClearAll();
    return ui.ShowUIAsync<Screen>();
  };
  UIExtension::Loading(ui, replaceEverything, /*showBanner=*/false);
}

}  // namespace

// The targets are totals for one running progress, not amounts for each phase.
QuestTargetRadever::QuestTargetRadever(IDailyQuestService& service)
    : QuestBase(service, QuestType::TargetRadever, {4, 6, 8}) {
  RegisterEvent(this, &QuestTargetRadever::OnTilesPaired);
  RegisterEvent(this, &QuestTargetRadever::OnUndo);
}

bool QuestTargetRadever::IsTargetFace(int typeId) { return typeId >= FirstFace && typeId <= LastFace; }

std::string QuestTargetRadever::GetDescription(int phase) const {
  // The spaces keep the words clear of the tile that `QuestRow::ShowTileOf` shows over the start
  // of the line.
  return std::string(6, ' ') + QuestBase::GetDescription(phase);
}

void QuestTargetRadever::SetData(const QuestData& data) {
  QuestBase::SetData(data);
  typeId = data.typeId;
}

QuestData QuestTargetRadever::GetData() const {
  QuestData data = QuestBase::GetData();
  data.typeId = typeId;
  return data;
}

// The `+ 1` lets `LastFace` itself be drawn.
void QuestTargetRadever::OnNewDay() { typeId = Random::Shared().Range(FirstFace, LastFace + 1); }

void QuestTargetRadever::OnTilesPaired(const TilesPairedEvent& event) {
  // Looking at one tile of the two makes a pair count once.
  if (event.tile1.typeId == typeId) Count(+1);
}

void QuestTargetRadever::OnUndo(const UndoTilesEvent& event) {
  // A target that has been met stays met, even if the pair that met it is taken back.
  if (IsCompletedThisPhase() || event.type != UndoType::Default) return;
  // Only the pair that comes back was counted, not the tiles that its move pushed along.
  if (std::ranges::count(event.recoveredTiles, typeId, &TileData::typeId) == 0) return;
  // With the targets 4, 6 and 8 this is 0 in phase 0 and 4 in phase 1, so an undo does not eat
  // into progress that an earlier phase was paid for.
  const int alreadyPaid = Phase() > 0 ? GetTarget(Phase() - 1) : 0;
  Count(-1, alreadyPaid);
}

void CmdMakeSureHasTargetRadever::Execute() {
  const auto& service = GetService<IDailyQuestService>();
  if (!service.Unlocked()) return;
  for (const Quest& quest : service.Quests()) {
    const auto* target = dynamic_cast<const QuestTargetRadever*>(quest.get());
    if (!target) continue;
    if (!target->IsCompletedThisPhase()) RefaceSomeTiles(GetService<IBoardDataService>(), 2, target->TypeId());
    // The first face quest ends the search, whether or not it still needed tiles.
    return;
  }
}

QuestUseProp::QuestUseProp(IDailyQuestService& service) : QuestBase(service, QuestType::UseProp, {1}) {
  RegisterEvent<UsePropQuestData>(this, [this] { Count(+1); });
}

QuestWins::QuestWins(IDailyQuestService& service, QuestType questType, std::vector<int> targets,
                     std::vector<GameMode> modes)
    : QuestBase(service, questType, std::move(targets)) {
  // The handler owns the modes, since the constructor's parameter is gone by the time a level is
  // won.
  RegisterEvent<GameWinEvent>(this, [this, modes = std::move(modes)](const GameWinEvent& win) {
    Count(std::ranges::find(modes, win.mode) != modes.end() ? 1 : 0);
  });
}

void QuestDailyChallenge::GoTo() { LeaveFor<UIDailyChallenge>(GetService<IUIService>()); }

void QuestTreasureLevels::GoTo() { LeaveFor<UITreasureTourMap>(GetService<IUIService>()); }

}  // namespace radever
