/*
 * Blurs a render target in place by repeated passes of a material and returns the result as a
 * sprite. A sprite's texture or a camera's view is first drawn to a target of its own, so the
 * source picture keeps its pixels.
 */
#include "framework/scene/BlurTools.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "framework/scene/TextureUtils.h"
#include "platform/Window.h"

namespace radever {
namespace {

constexpr int BlurHorPass = 0;
constexpr int BlurVerPass = 1;
constexpr float BlurSize = 2;
constexpr int BlitTimes = 4;
constexpr float BlurSpread = 2;
constexpr std::string_view BlurSizeID = "_BlurSize";

}  // namespace

Sprite BlurTools::Blur(const RenderTarget& target) {
  Renderer& renderer = Renderer::Current();
  const RenderTarget tempRT{target.Width(), target.Height()};
  for (int i = 0; i < BlitTimes; ++i) {
    // The size grows with each round: 2, 6, 10 and 14.
    mat.SetFloat(BlurSizeID, (1 + static_cast<float>(i) * BlurSpread) * BlurSize);
    renderer.Blit(target.GetTexture(), tempRT, mat, BlurHorPass);
    // The second pass ends back in the target, where the next round starts; the temporary one is
    // there because a pass cannot read the texture it writes.
    renderer.Blit(tempRT.GetTexture(), target, mat, BlurVerPass);
  }
  return Sprite::Create(TextureUtils::ToTexture2D(target), Vec2{0, 0});
}

Sprite BlurTools::Blur(const Sprite& sprite) {
  if (!sprite) return {};
  Texture& texture = *sprite.GetTexture();
  const RenderTarget finalBlurRT{texture.Width(), texture.Height()};
  Renderer::Current().Blit(texture, finalBlurRT);
  return Blur(finalBlurRT);
}

Sprite BlurTools::BlurCameraSprite(Camera& camera) {
  const Vec2i screen = CurrentDevice().Window().Size();
  const RenderTarget finalBlurRT{screen.x, screen.y};
  Renderer::Current().Render(camera, finalBlurRT);
  return Blur(finalBlurRT);
}

}  // namespace radever
