#pragma once

#include <array>

#include "board/BoardEvents.h"
#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

/// Praises a break-through and each tier of points, each at most once a game. It must be running before the game
/// starts.
class InGamePraiseCtrl final : public GameComponent {
 public:
  Template praiseTemplate;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnGameStart(const GameStartEvent& event);
  void OnUpdateScoreWithAnim(const UpdateScoreWithAnimEvent& event);

  std::array<bool, 4> praiseShowed{};
  int difficulty = 0;
  int breakThroughShowTimes = 0;
};

}  // namespace radever
