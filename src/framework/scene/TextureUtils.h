#pragma once

#include "engine/render/Renderer.h"

namespace radever::TextureUtils {

/// A readable copy of what the target holds now.
inline std::shared_ptr<Texture> ToTexture2D(const RenderTarget& target) {
  return Texture::FromPicture(Renderer::Current().Read(target));
}

}  // namespace radever::TextureUtils
