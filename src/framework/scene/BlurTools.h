#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/Singleton.h"

namespace radever {

class Camera;

/// Makes blurred copies of pictures. Each result is a new sprite of a whole texture, with its pivot at the lower left.
class BlurTools : public Singleton<BlurTools> {
 public:
  /// Blurs the sprite's whole texture, not only its own part of it.
  Sprite Blur(const Sprite& sprite);
  /// Overwrites the target.
  Sprite Blur(const RenderTarget& target);
  /// What the camera sees, at the screen's size. The camera keeps its own target.
  Sprite BlurCameraSprite(Camera& camera);
  std::shared_ptr<Texture> BlurCameraTex(Camera& camera) { return BlurCameraSprite(camera).GetTexture(); }

 private:
  Material mat{Material::Blur};
};

}  // namespace radever
