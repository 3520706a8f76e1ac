#pragma once

#include "framework/GameComponent.h"

namespace radever {

class IForEventService;

/// Counts the running game's seconds and moves. A miss is a move; an undo takes one back.
class ForEventController final : public GameComponent {
  void OnCreate() override;
  void OnUpdate() override;
  void CountMoves(int moves);

  ServiceRef<IForEventService> forEventService{this};
};

}  // namespace radever
