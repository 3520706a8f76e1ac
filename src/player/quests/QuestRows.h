#pragma once

#include "engine/tween/Tween.h"
#include "framework/GameComponent.h"
#include "player/quests/IDailyQuestService.h"

namespace radever {

class Button;
class ImgTile;
class SimpleProgressBar;
class Text;

/// What the panel's and the toast's pictures of a quest have in common.
class QuestRow : public GameComponent {
 public:
  Text* txtDesc = nullptr;
  ImgTile* imgTile = nullptr;
  SimpleProgressBar* progressBar = nullptr;
  Text* txtProgress = nullptr;
  Node* goCheck = nullptr;

 protected:
  /// Shows the face that the quest asks for, if it asks for one.
  void ShowTileOf(const QuestBase& quest);
};

/// A quest in the panel, measured against the target of the phase whose tab is chosen.
class QuestUIItem final : public QuestRow {
 public:
  /// Redraws on every assignment of the phase.
  void Init(BindableProperty<int>& current) { current.Register(this, &QuestUIItem::UpdateUI); }
  void UpdateQuest(Quest shown);
  void UpdateUI(int phase);

  Button* btnGoto = nullptr;

 private:
  void OnCreate() override;
  void OnGotoClick();

  Quest quest;
};

/// A quest in the toast, which drops in from above and counts up to the target just met.
class DailyQuestAnimItem final : public QuestRow {
 public:
  /// Empty, and out of sight.
  void Init(const QuestBase& quest);
  Sequence PlayAnim();

 private:
  void ShowCount(int count);

  int target = 0;
};

}  // namespace radever
