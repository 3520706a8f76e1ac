#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Draft.h"
#include "ui/panels/FadeUIPanel.h"

namespace radever {

class Animator;
class LazySequence;
class WinChestBar;

/// What the result screens of a win share: a celebration, the score, and a bar towards a chest, which come on one
/// after the other. Only its button leaves it.
class WinScreen : public FadeUIPanel {
 public:
  void OnESCClick() override {}

  WinChestBar* winChestBar = nullptr;
  Node* goScore = nullptr;
  Animator* winAnim = nullptr;
  LazySequence* lazySequence = nullptr;

 protected:
  static constexpr float FadeInTime = 0.3f;

  /// Hides the screen and each of its parts, and writes the score.
  void PrepareEntrance();
  /// Lasts until the parts are in place. On the way the chest bar, which must be ready, starts to take its step.
  Task<> ShowParts();

 private:
  void OnDisable() override;
  Task<> OnAnimationOut() override;
  /// The quests that the win finished are announced after it.
  Task<> ShowChestBar();
};

/// The pieces in which the win screens differ.
struct WinScreenParts {
  Draft emblem;   ///< Rises in front of the fan; at most 560 × 330.
  Draft caption;  ///< A line under the praise word.
  /// In place of the score plate; it holds `goScore`.
  std::optional<Draft> summary;
  std::vector<Draft> chests;
  Draft button;
};

/// Builds a win screen below a `kit::PanelRoot` and fills the fields that it has as a `WinScreen`.
Draft DressWinScreen(const Draft& root, WinScreen& screen, const WinScreenParts& parts);
/// Three tiles held like a hand of cards: the usual emblem.
Draft WinningHandLayout();

}  // namespace radever
