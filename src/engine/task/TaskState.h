#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Tracked.h"
#include "engine/task/Wait.h"

namespace radever {

/// What a `Task` handle, its coroutine and the scheduler share, whatever the result's type. Not for game code.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  /// Reports a failure that nobody has looked at.
  virtual ~TaskState();

  void BindTo(const Tracked& object);
  bool IsDone() const { return done; }

  void Fail(std::exception_ptr failure) { error = std::move(failure); }
  /// Marks the task done and resumes those that await it.
  void Finish();
  void RethrowFailure();

  void SuspendOn(std::coroutine_handle<> coroutine, const Wait& condition);
  void SuspendOn(std::coroutine_handle<> coroutine, std::shared_ptr<TaskState> task);
  /// Throws `Cancelled` when the coroutine must not go on.
  void CheckResumed() const;

  /// A routine passes both marks on to the coroutines of the same owner that it awaits: they are its sub-steps.
  void MarkAsRoutine();
  void Stop();

 private:
  friend class TaskScheduler;

  bool IsAbandoned() const { return stopped || lifeline.IsCut(); }
  TaskState* SubStep() const;
  void Suspend(std::coroutine_handle<> coroutine);
  void Poll();
  void Resume();

  std::coroutine_handle<> suspended;
  const Wait* wait = nullptr;
  std::shared_ptr<TaskState> awaited;
  std::vector<std::weak_ptr<TaskState>> waiters;

  const Tracked* owner = nullptr;
  Lifeline lifeline;
  std::exception_ptr error;
  bool scheduled = false;
  bool done = false;
  bool observed = false;
  bool routine = false;
  bool stopped = false;
};

}  // namespace radever
