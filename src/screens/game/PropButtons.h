#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Draft.h"
#include "framework/BindableProperty.h"
#include "framework/GameComponent.h"
#include "player/rewards/IReward.h"

namespace radever {

class Button;
class Image;
class Text;
struct UpdateUndoStatusEvent;

/// A button that uses a prop. It shows a lock, "∞", the number left, or when none is left the offer of an ad.
class AbstractPropBtn : public GameComponent {
 public:
  Node* goAd = nullptr;
  Node* goProp = nullptr;
  Text* txtPropCount = nullptr;
  Image* imgIcon = nullptr;  ///< These two may be absent.
  Image* imgLock = nullptr;

 protected:
  virtual bool Locked() const { return false; }
  virtual bool Infinite() const { return false; }
  /// An override calls this first.
  void OnCreate() override;
  void UpdateState(int count);
  /// Never reached while it is locked.
  virtual void OnClick() = 0;

 private:
  Image* img = nullptr;
  Button* btn = nullptr;
};

/// A prop button of the game screen, which follows its count and is drawn anew for each game.
class AbstractInGamePropBtn : public AbstractPropBtn {
 protected:
  bool Locked() const final;
  void OnCreate() override;
  virtual int UnlockLevel() const { return 1; }
  virtual BindableProperty<int>& PropCount() = 0;

  void OfferForAd(Reward reward, std::string_view titleKey, std::string_view descKey) const;
};

/// Free in the first two levels, and for repeating a hint.
class PropBtnHint final : public AbstractInGamePropBtn {
  bool Infinite() const override;
  BindableProperty<int>& PropCount() override;
  void OnClick() override;
};

class PropBtnShuffle final : public AbstractInGamePropBtn {
  BindableProperty<int>& PropCount() override;
  void OnClick() override;
};

class PropBtnUndo final : public AbstractInGamePropBtn {
 public:
  Sprite spriteCanUndo, spriteCannotUndo;

 private:
  bool Infinite() const override { return true; }
  void OnCreate() override;
  BindableProperty<int>& PropCount() override { return propCount; }
  void OnClick() override;
  void OnUpdateUndoStatus(const UpdateUndoStatusEvent& status);
  void OnBoardBuild();
  void ShowCanUndo(bool canUndo);

  BindableProperty<int> propCount;
};

/// Saves a lost game with a shuffle, for a prop or else an ad, and closes the dialog that it is on.
class PropBtnLoseShuffle final : public AbstractPropBtn {
 public:
  Text* txtUseShuffle = nullptr;

 private:
  void OnEnable() override;
  void OnClick() override;
  void ShuffleAndClose();
};

/// Discs, 180 each way.
Draft PropBtnHintLayout();
Draft PropBtnShuffleLayout();
Draft PropBtnUndoLayout();
/// A pill of the usual size, for the lose dialog.
Draft PropBtnLoseShuffleLayout();

}  // namespace radever
