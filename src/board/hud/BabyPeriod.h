#pragma once

#include <string_view>
#include <vector>

#include "board/model/Move.h"
#include "framework/GameComponent.h"

namespace radever {

class CanvasGroup;

/// Helps a player through the first two levels, then removes itself. It answers a miss with a hint; when the screen is
/// left alone it makes the hint button hop, and a few times in the game's life shows a hint unasked.
class BabyPeriod final : public GameComponent {
 public:
  static constexpr float CountDownTime = 5;
  static constexpr float AutoHintCoolDown = 15;
  static constexpr std::string_view AutoClickHintCountKey = "AutoClickHintCount";
  static constexpr std::string_view AutoDragHintCountKey = "AutoDragHintCount";

  /// Both rest at their parents' origins.
  Node* btnHint = nullptr;
  CanvasGroup* cgTxtInvalidMove = nullptr;

 private:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(Idle()).Forget(); }
  void OnUpdate() override;

  void OnFinishedTotalLevel(int finished);
  void OnInvalidMove();
  void ResetCountDowns();
  Task<> Idle();
  Task<> Jump(float height, float time);
  bool CanShow() const;
  void TryAutoHint();
  bool SpendOnHint(int& budget, std::string_view key, std::vector<HintType> kinds);

  float countDown = 0;
  float countDownAutoHint = 0;
  int autoClickHintCount = 0;
  int autoDragHintCount = 0;
};

}  // namespace radever
