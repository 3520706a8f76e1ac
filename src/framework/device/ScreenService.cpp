/*
 * Keeps a watcher node alive across scenes; on a changed safe area it schedules the service's
 * event for the end of the frame.
 */
#include "framework/device/ScreenService.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

namespace radever {

void ScreenWatcher::OnCreate() { safeArea = CurrentDevice().Window().SafeArea(); }

void ScreenWatcher::OnLateUpdate() {
  const platform::ScreenArea current = CurrentDevice().Window().SafeArea();
  if (current == safeArea) return;
  // Stored before the event is scheduled, so one change is announced once and not on every later
  // frame.
  safeArea = current;
  Log::Info("Screen Change");
  Scene::Current().AtEndOfFrame({this, &ScreenWatcher::RaiseScreenChange});
}

void ScreenWatcher::RaiseScreenChange() {
  if (screenService) screenService->ScreenChangeEvent()();
}

void ScreenService::Init() {
  Node& node = Scene::CreateNode("ScreenWatcher");
  node.KeepAcrossScenes();
  node.Add<ScreenWatcher>().SetScreenService(*this);
}

}  // namespace radever
