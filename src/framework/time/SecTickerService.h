#pragma once

#include "engine/scene/Component.h"
#include "framework/time/ISecTickerService.h"

namespace radever {

/// Turns the frame loop and the foreground notices into ticks. A late tick is never caught up.
class SecTicker : public Component {
 public:
  void Register(Handler<DateTime> handler) { onTick.Add(std::move(handler)); }
  void Unregister(const Handler<DateTime>& handler) { onTick.Remove(handler); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override { SetAway(paused); }
  void OnFocus(bool focused) override { SetAway(!focused); }

  Task<> TickEverySecond();
  void SetAway(bool away);

  Signal<DateTime> onTick;
  bool backFlag = false;
};

class SecTickerService : public AbstractService, public ISecTickerService {
 public:
  void Init() override;

  void RegisterAndInvoke(Handler<DateTime> handler) override;
  void Unregister(const Handler<DateTime>& handler) override;

 private:
  Ref<SecTicker> ticker;
};

}  // namespace radever
