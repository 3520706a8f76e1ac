/*
 * Fetches the picture of the ad choices mark and opens its link when tapped. imageUrl must be
 * filled before LoadAdChoicesImage starts, and linkURL before a tap.
 */
#include "services/ads/native/AdChoices.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Window.h"

namespace radever {

void AdChoices::OnCreate() {
  canvasGroup->SetAlpha(0);
  canvasGroup->SetInteractable(false);
}

void AdChoices::AdChoicesTapped() const { CurrentDevice().Window().OpenUrl(linkURL); }

Task<> AdChoices::LoadAdChoicesImage() {
  const auto request = CurrentDevice().Http().Get(imageUrl, {});
  std::optional<platform::HttpResponse> response;
  while (!(response = request->Poll())) co_await NextFrame();
  // A failed response is thrown as a runtime_error, so it ends in the same warning as one raised
  // while decoding.
  try {
    if (!response->Succeeded()) throw std::runtime_error(response->error);
    image->SetSprite(Sprite::Create(Texture::FromPicture(CurrentDevice().Pictures().Decode(response->body))));
  } catch (const std::runtime_error& failure) {
    Log::Warning("The ad choices picture could not be loaded: {}", failure.what());
  }
}

}  // namespace radever
