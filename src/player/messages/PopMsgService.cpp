/*
 * Hands each text to the single instance of its message, which is made from a template on demand
 * under a canvas of the panel system.
 */
#include "player/messages/PopMsgService.h"

#include "engine/toolkit/Canvas.h"
#include "framework/assets/IAssetService.h"
#include "player/messages/PopMsg.h"
#include "ui/panels/IUIService.h"

namespace radever {

template <class Message>
Message& PopMsgService::Obtain(Ref<Message>& message, std::string_view address, int sortingOrder) const {
  // The address and the sorting order matter only when a message is made; a living one is returned
  // as it is.
  if (!message) {
    Canvas& layer = GetService<IUIService>().GetCustomLayerCanvas("PopMsgLayer", sortingOrder);
    message = Instantiate<Message>(GetService<IAssetService>().LoadTemplate(address), &layer.GetNode());
  }
  return *message;
}

void PopMsgService::PopMsg(std::string text) { Obtain(popMsg, "PopMsg", 30001).Show(text); }

void PopMsgService::PopLittleMsg(std::string text, Vec3 position) {
  Obtain(littlePopMsg, "LittlePopMsg", 1000).Show(text, position);
}

}  // namespace radever
