#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace radever {

/// Shows a sprite with its pivot on the node. One canvas unit of the sprite is one local unit of the node.
class SpriteRenderer final : public WorldDrawable {
 public:
  struct Options {
    Sprite sprite;
    Color color;
    std::optional<Vec2> size;  ///< In place of the sprite's own; a sprite with borders is nine-sliced to it.
  };

  SpriteRenderer() = default;
  explicit SpriteRenderer(Options options);

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value);
  Texture* GetTexture() const override { return sprite ? sprite.GetTexture().get() : nullptr; }

 private:
  void BuildMesh(Mesh& mesh) override;

  Sprite sprite;
  std::optional<Vec2> size;
};

}  // namespace radever
