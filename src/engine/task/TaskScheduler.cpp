/*
 * Drives suspended coroutines from the frame loop. Other threads reach it only through a mailbox
 * behind a mutex, which takes calls just while a scheduler lives; the task list has no lock. Both
 * resuming and cancelling go through PollWhere, which polls the chosen tasks in the order of their
 * adoption.
 */
#include "engine/task/TaskScheduler.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/task/TaskState.h"

namespace radever {
namespace {

TaskScheduler* current = nullptr;
thread_local bool onMainThread = false;

struct Mailbox {
  std::mutex mutex;
  std::vector<std::function<void()>> calls;
  bool open = false;
} mailbox;

std::vector<std::function<void()>> EmptyMailbox(bool leaveOpen) {
  const std::scoped_lock lock{mailbox.mutex};
  mailbox.open = leaveOpen;
  return std::exchange(mailbox.calls, {});
}

}  // namespace

void PostToMainThread(std::function<void()> call) {
  const std::scoped_lock lock{mailbox.mutex};
  if (mailbox.open) mailbox.calls.push_back(std::move(call));
}

bool IsMainThread() { return onMainThread; }

TaskScheduler::TaskScheduler() {
  current = this;
  onMainThread = true;
  EmptyMailbox(true);
}

TaskScheduler::~TaskScheduler() {
  // The mailbox closes first, so calls posted while tasks unwind are dropped. `current` is cleared
  // last, because an unwinding coroutine may start another, whose first suspension asks for
  // Current().
  EmptyMailbox(false);
  CancelAll();
  current = nullptr;
}

TaskScheduler& TaskScheduler::Current() {
  if (!current) throw std::logic_error("A task waited while no engine runs; create the Engine first");
  return *current;
}

void TaskScheduler::RunPostedCalls() {
  // The calls are taken out under the lock but run without it, so one may post again without a
  // deadlock; that one waits for the next round.
  for (const auto& call : EmptyMailbox(true)) Failures::Guard("A call from another thread", call);
}

template <class Predicate>
void TaskScheduler::PollWhere(Predicate chosen) {
  // By index and up to the present end: a resumed task may start others, which have their turn next time.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    // The reference is to the task, not to its slot, so it outlives a reallocation when Poll
    // adopts another.
    if (TaskState& task = *tasks[i]; chosen(task)) task.Poll();
  }
  std::erase_if(tasks, [](const auto& task) { return task->IsDone(); });
}

void TaskScheduler::Resume(bool routines) {
  PollWhere([routines](const TaskState& task) { return task.routine == routines; });
}

void TaskScheduler::CancelAbandoned() {
  PollWhere([](const TaskState& task) { return task.IsAbandoned(); });
}

void TaskScheduler::CancelAll() {
  // Unwinding can start new tasks, so rounds repeat until none is left.
  while (!tasks.empty()) {
    for (const auto& task : tasks) task->Stop();
    CancelAbandoned();
  }
}

}  // namespace radever
