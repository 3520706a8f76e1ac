#pragma once

#include "engine/render/Renderer.h"

namespace radever::TextureUtils {

/// A readable copy of what the target holds now, to be drawn at the target's size.
inline std::shared_ptr<Texture> ToTexture2D(const RenderTarget& target) {
  return Texture::FromPicture(Renderer::Current().Read(target), false);
}

}  // namespace radever::TextureUtils
