#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Draft.h"
#include "engine/tween/Tween.h"
#include "events/daily/ChestType.h"
#include "framework/GameComponent.h"
#include "player/audio/AudioKey.h"

namespace radever {

class Image;

/// Something that opens when it has been earned.
class ChestAnim : public GameComponent {
 public:
  /// Closed and at rest.
  virtual void Init() = 0;
  /// Starts the opening; await it, or complete it to skip it.
  virtual Sequence Play() = 0;
  /// Shrinks it away until the next `Init`.
  virtual Tween Hide();

 protected:
  /// The sound and the particles of the moment it opens.
  void Burst(AudioKey sound);
};

/// A chest that crouches and springs open.
class NormalChestAnim : public ChestAnim {
 public:
  void Init() override;
  Sequence Play() override;
  Tween Hide() override;
  /// Open and at rest, without the sound and the sparks of opening.
  void ShowOpen();

  Image* img = nullptr;
  Sprite closedSprite;
  Sprite openSprite;
};

/// A gift box whose lid lifts. It closes again whenever it is enabled.
class NormalGiftAnim : public ChestAnim {
 public:
  NormalGiftAnim() = default;

  void Init() override;
  Sequence Play() override;

  Node* rtTop = nullptr;

 protected:
  /// The lid's local height.
  struct Lid {
    float closed = 22.4f;
    float open = 60;
  };

  explicit NormalGiftAnim(Lid lid) : lid(lid) {}
  Sequence AppendOpening(const Sequence& sequence);

 private:
  void OnCreate() override;
  void OnEnable() override { Init(); }

  Lid lid;
  Vec2 originLocalPos{};
};

/// A larger gift box that moves to its parent's origin before it opens.
class GiftChestAnim : public NormalGiftAnim {
 public:
  GiftChestAnim() : NormalGiftAnim({.closed = 36, .open = 120}) {}

  Sequence Play() override;
};

/// A gift box in the colours of one of the month's chests.
class DailyChallengeGiftAnim : public NormalGiftAnim {
 public:
  void SetGift(ChestType type);

  Image* imgTop = nullptr;
  Image* imgBottom = nullptr;
  /// By ChestType.
  std::array<Sprite, 3> topSprites;
  std::array<Sprite, 3> bottomSprites;
};

/// A grey medal of the tour that lights up.
class MedalChestAnim : public ChestAnim {
 public:
  /// Shows that medal of the current week, or nothing while the week's pictures are missing.
  void SetType(int id);
  void Init() override;
  Sequence Play() override;

  Image* img = nullptr;
};

/// A chest that is simply shown open or closed.
class ChestUI : public Component {
 public:
  void SetState(bool open);

  Node* goOpen = nullptr;
  Node* goClose = nullptr;
};

/// The animations own their root's scale, so size them through these parameters or a parent node.
Draft NormalChestLayout(float size = 190);
Draft NormalGiftLayout();
Draft GiftChestLayout();
Draft DailyChallengeGiftLayout();
Draft MedalChestLayout();
Draft ChestUILayout(float size = 130);

}  // namespace radever
