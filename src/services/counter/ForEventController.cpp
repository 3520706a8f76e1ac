/*
 * Turns board events and frame time into the step and time held by the counter service, which this
 * controller reads, adjusts and writes back.
 */
#include "services/counter/ForEventController.h"

#include "board/BoardEvents.h"
#include "engine/core/Time.h"
#include "services/counter/IForEventService.h"

namespace radever {

void ForEventController::OnCreate() {
  RegisterEvent(this, [this](const UndoTilesEvent& undo) {
    // A cancelled choice of partner was never counted.
    if (undo.type != UndoType::MultiCancel) CountMoves(-1);
  });
  RegisterEvent<InvalidMoveEvent>(this, [this] { CountMoves(1); });
  RegisterEvent(this, [this](const GameStartEvent& start) {
    // A game resumed from a save keeps its counts; resetting here would wipe them.
    if (start.isSave) return;
    forEventService->SetStep(0);
    forEventService->SetTime(0);
  });
  RegisterEvent<TilesPairedEvent>(this, [this] { CountMoves(1); });
}

void ForEventController::OnUpdate() { forEventService->SetTime(forEventService->Time() + Time::Delta()); }

// Goes through the setter, whose clamp bounds the sum.
void ForEventController::CountMoves(int moves) { forEventService->SetStep(forEventService->Step() + moves); }

}  // namespace radever
