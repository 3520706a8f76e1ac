#pragma once

#include "player/messages/IPopMsgService.h"

namespace radever {

class LittlePopMsg;
class PopMsg;

/// Makes the toast and the small message when they are first needed, and again if they have been destroyed.
class PopMsgService : public AbstractService, public IPopMsgService {
 public:
  void PopMsg(std::string text) override;
  void PopLittleMsg(std::string text, Vec3 position) override;

 private:
  template <class Message>
  Message& Obtain(Ref<Message>& message, std::string_view address, int sortingOrder) const;

  Ref<radever::PopMsg> popMsg;
  Ref<LittlePopMsg> littlePopMsg;
};

}  // namespace radever
