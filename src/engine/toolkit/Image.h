#pragma once

#include "engine/render/Sprite.h"
#include "engine/toolkit/Graphic.h"

namespace radever {

/// A sprite over its node's rectangle, or without one a plain fill. A node that is created without a size takes the
/// sprite's.
class Image : public Graphic {
 public:
  enum class Type {
    Simple,
    /// Keeps the sprite's borders, if it has any.
    Sliced,
    /// Sliced, and cut off at the fill amount.
    Filled,
  };
  enum class FillOrigin { Left, Right, Bottom, Top };

  struct Options {
    Sprite sprite;
    Color color;
    Type type = Type::Sliced;
    /// The largest picture of the sprite's shape that fits, centred.
    bool preserveAspect = false;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    /// Draws the borders larger or smaller than the sprite has them.
    float borderScale = 1;
    bool raycastTarget = true;
  };

  Image();
  explicit Image(Options options);

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value);
  Texture* GetTexture() const override { return sprite ? sprite.GetTexture().get() : nullptr; }
  /// Gives the node the sprite's size, if there is a sprite.
  void SetNativeSize();

  void SetType(Type value);
  void SetFillOrigin(FillOrigin value);
  float FillAmount() const { return fillAmount; }
  /// Clamped to 0..1.
  void SetFillAmount(float value);

 protected:
  void OnCreate() override;

 private:
  void Populate(Mesh& mesh) override;
  Rect Area() const;
  template <class T>
  void Change(T& field, T value);

  Sprite sprite;
  Type type;
  bool preserveAspect;
  FillOrigin fillOrigin;
  float fillAmount;
  float borderScale;
};

}  // namespace radever
