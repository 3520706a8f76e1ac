/*
 * Carries a coroutine from suspension to resumption. SuspendOn stores its handle with what it
 * waits for; Poll resumes it when a wait is over, and Finish when an awaited task is done. A
 * cancelled coroutine is resumed too, so that CheckResumed can throw and unwind it.
 */
#include "engine/task/TaskState.h"

#include <utility>

#include "engine/task/TaskScheduler.h"

namespace radever {

TaskState::~TaskState() {
  if (error && !observed) Failures::Report("A forgotten task", error);
}

void TaskState::BindTo(const Tracked& object) {
  // Only compared with other owners, never dereferenced; whether the object still lives is the
  // lifeline's to tell.
  owner = &object;
  lifeline = object.GetLifeline();
}

void TaskState::Finish() {
  done = true;
  for (const auto& candidate : std::exchange(waiters, {})) {
    const auto waiter = candidate.lock();
    // A waiter that was cancelled may have moved on to await something else, so it must still
    // await this task.
    if (waiter && waiter->awaited.get() == this) waiter->Resume();
  }
}

void TaskState::RethrowFailure() {
  observed = true;
  if (error) std::rethrow_exception(error);
}

void TaskState::SuspendOn(std::coroutine_handle<> coroutine, const Wait& condition) {
  Suspend(coroutine);
  wait = &condition;
}

void TaskState::SuspendOn(std::coroutine_handle<> coroutine, std::shared_ptr<TaskState> task) {
  Suspend(coroutine);
  awaited = std::move(task);
  awaited->waiters.push_back(weak_from_this());
  // Marks set before this await could not reach the new sub-step, so they are passed on now.
  if (routine) MarkAsRoutine();
  if (stopped) Stop();
}

void TaskState::Suspend(std::coroutine_handle<> coroutine) {
  if (!scheduled) TaskScheduler::Current().Adopt(shared_from_this());
  scheduled = true;
  suspended = coroutine;
}

void TaskState::CheckResumed() const {
  if (IsAbandoned()) throw Cancelled{};
}

TaskState* TaskState::SubStep() const { return owner && awaited && awaited->owner == owner ? awaited.get() : nullptr; }

void TaskState::MarkAsRoutine() {
  for (TaskState* step = this; step; step = step->SubStep()) step->routine = true;
}

void TaskState::Stop() {
  for (TaskState* step = this; step; step = step->SubStep()) step->stopped = true;
}

void TaskState::Poll() {
  if (!suspended) return;
  try {
    // While another task is awaited `wait` is null, so only abandonment gets past this line.
    if (!IsAbandoned() && !(wait && wait->IsOver())) return;
  } catch (...) {
    // A condition that throws would throw every frame: end the task instead.
    Failures::Report("A wait's condition", std::current_exception());
    stopped = true;
  }
  Resume();
}

void TaskState::Resume() {
  // Cleared before the coroutine runs, because it may suspend again inside resume() and fill these
  // same fields.
  wait = nullptr;
  awaited.reset();
  std::exchange(suspended, nullptr).resume();
}

}  // namespace radever
