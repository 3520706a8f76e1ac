/*
 * Keeps a component's hooks and routines in step with its state. Changes to enabled, disposed or
 * the node's activity take effect in RefreshRunning, which calls a hook only when running really
 * changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace radever {

void Component::SetEnabled(bool on) {
  enabled = on;
  if (created) RefreshRunning();
}

void Component::SetActive(bool on) const { node->SetActive(on); }

void Component::RemoveFromNode() { Scene::Current().doomedComponents.emplace_back(this); }

Task<> Component::StartRoutine(Task<> routine) {
  if (routine.IsDone()) return routine;
  std::erase_if(routines, [](const Task<>& earlier) { return earlier.IsDone(); });
  routine.State()->MarkAsRoutine();
  routines.push_back(routine);
  // On an inactive node the new routine is stopped at once, though the caller still gets its task.
  if (!node->IsActiveInScene()) StopAllRoutines();
  return routine;
}

void Component::StopRoutine(const Task<>& routine) {
  if (!routine.IsDone()) routine.State()->Stop();
}

void Component::StopAllRoutines() {
  for (const Task<>& routine : routines) StopRoutine(routine);
  routines.clear();
}

void Component::Call(void (Component::*hook)()) {
  Failures::Guard(node->Name(), [&] { (this->*hook)(); });
}

void Component::Create() {
  if (!std::exchange(created, true)) Call(&Component::OnCreate);
}

void Component::RefreshRunning() {
  if (!node->IsActiveInScene()) StopAllRoutines();
  const bool shouldRun = created && enabled && !disposed && node->IsActiveInScene();
  if (shouldRun == running) return;
  // Set before the hook is called, so a hook that changes the state again compares against the new
  // value.
  running = shouldRun;
  Scene::MarkChanged();
  if (running) Scene::Current().Schedule(*this);
  Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Dispose() {
  if (std::exchange(disposed, true)) return;
  // With disposed already set this ends running, so OnDisable comes before OnDestroy.
  RefreshRunning();
  StopAllRoutines();
  if (created) Call(&Component::OnDestroy);
}

}  // namespace radever
