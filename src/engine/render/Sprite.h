#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace radever {

class Texture;

/// A part of a texture with a size of its own. It is a handle: cheap to copy, equal to its copies, and none by default.
/// A sprite that is none has no size and draws nothing.
class Sprite {
 public:
  struct Definition {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 origin{};           ///< The top left corner, in the texture's pixels from the top left.
    Vec2 extent{};           ///< In the texture's pixels.
    Vec2 size{};             ///< In canvas units.
    Insets border;           ///< What nine-slicing does not stretch, in canvas units.
    Vec2 pivot{0.5f, 0.5f};  ///< Where a sprite renderer holds it; (0, 0) is the lower left corner.
  };

  Sprite() = default;
  Sprite(std::nullptr_t) {}
  explicit Sprite(Definition definition);
  /// A whole texture, or a part of it counted from the top left, at one canvas unit a pixel.
  static Sprite Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});
  static Sprite Create(std::shared_ptr<Texture> texture, Vec2 origin, Vec2 extent, Vec2 pivot);

  explicit operator bool() const { return definition != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const { return Get().name; }
  const std::shared_ptr<Texture>& GetTexture() const { return Get().texture; }
  Vec2 Size() const { return Get().size; }
  Insets Border() const { return Get().border; }
  Vec2 Pivot() const { return Get().pivot; }
  /// A mesh's texture coordinate of a point of the sprite, from (0, 0) at its lower left to (1, 1) at its upper right.
  Vec2 Uv(Vec2 point) const;

 private:
  const Definition& Get() const;

  std::shared_ptr<const Definition> definition;
};

}  // namespace radever
