#include "framework/time/SecTickerService.h"

#include "engine/core/Failures.h"
#include "engine/scene/Scene.h"

namespace radever {

void SecTicker::OnCreate() { GetNode().KeepAcrossScenes(); }

void SecTicker::OnStart() { StartRoutine(TickEverySecond()).Forget(); }

Task<> SecTicker::TickEverySecond() {
  for (;;) {
    // A failing handler costs this tick, not every countdown for the rest of the run.
    Failures::Guard("SecTicker", [this] { onTick(DateTime::Now()); });
    co_await Delay(1s);
  }
}

void SecTicker::SetAway(bool away) {
  const bool wasAway = std::exchange(backFlag, away);
  if (wasAway && !away) onTick(DateTime::Now());
}

void SecTickerService::Init() { ticker = Scene::CreateNode("SecTicker").Add<SecTicker>(); }

void SecTickerService::RegisterAndInvoke(Handler<DateTime> handler) {
  ticker->Register(handler);
  handler(DateTime::Now());
}

void SecTickerService::Unregister(const Handler<DateTime>& handler) {
  // When the game closes, the ticker may go before its listeners.
  if (ticker) ticker->Unregister(handler);
}

}  // namespace radever
