#pragma once

#include "engine/scene/Component.h"
#include "framework/device/IScreenService.h"
#include "platform/Window.h"

namespace radever {

/// Compares the safe area with the last frame's, and raises its service's event when they differ.
class ScreenWatcher : public Component {
 public:
  void SetScreenService(IScreenService& service) { screenService = service; }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void RaiseScreenChange();

  platform::ScreenArea safeArea;
  Ref<IScreenService> screenService;
};

class ScreenService : public AbstractService, public IScreenService {
 public:
  void Init() override;

  Signal<>& ScreenChangeEvent() override { return screenChangeEvent; }

 private:
  Signal<> screenChangeEvent;
};

}  // namespace radever
