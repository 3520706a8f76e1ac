#pragma once

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

class ActivityCountdown;
class CollectChallengeActivity;
class Text;

/// The main menu's way into the challenge, with its countdown and the player's rank. It needs a level lock beside it.
class BtnActivityCollectChallenge final : public GameComponent {
 public:
  ActivityCountdown* countdown = nullptr;
  Text* txtRank = nullptr;
  Node* rankBadge = nullptr;

 private:
  void OnCreate() override;
  void OnStart() override { Refresh(); }
  void Refresh();
  void OnClick();

  /// The one that was current at the last refresh, which may have ended since.
  CollectChallengeActivity* activity = nullptr;
};

Draft BtnActivityCollectChallengeLayout();

}  // namespace radever
