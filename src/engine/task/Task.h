#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/task/TaskScheduler.h"
#include "engine/task/TaskState.h"
#include "engine/task/Wait.h"

namespace radever {

template <class T = void>
class Task;

namespace task_detail {

template <class T>
struct StateOf : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

struct WaitAwaiter {
  TaskState& waiter;
  Wait wait;

  bool await_ready() const {
    waiter.CheckResumed();
    return wait.IsOver();
  }
  void await_suspend(std::coroutine_handle<> coroutine) { waiter.SuspendOn(coroutine, wait); }
  void await_resume() const {
    waiter.CheckResumed();
    wait.token.ThrowIfCancellationRequested();
  }
};

template <class T>
struct TaskAwaiter {
  TaskState& waiter;
  Task<T> task;

  bool await_ready() const { return task.IsDone(); }
  void await_suspend(std::coroutine_handle<> coroutine) { waiter.SuspendOn(coroutine, task.State()); }
  T await_resume() const {
    waiter.CheckResumed();
    return task.Result();
  }
};

struct FinalAwaiter {
  std::shared_ptr<TaskState> state;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> coroutine) noexcept {
    // This awaiter lives in the frame that is destroyed here.
    const auto finished = std::move(state);
    coroutine.destroy();
    finished->Finish();
  }
  void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase {
  std::shared_ptr<StateOf<T>> state = std::make_shared<StateOf<T>>();

  Task<T> get_return_object() { return Task<T>{state}; }
  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {state}; }
  void unhandled_exception() { state->Fail(std::current_exception()); }

  WaitAwaiter await_transform(Wait wait) { return {*state, std::move(wait)}; }
  template <class U>
  TaskAwaiter<U> await_transform(Task<U> task) {
    return {*state, std::move(task)};
  }
};

template <class T>
struct Returning : PromiseBase<T> {
  void return_value(T value) { this->state->result.emplace(std::move(value)); }
};

template <>
struct Returning<void> : PromiseBase<void> {
  void return_void() {}
};

}  // namespace task_detail

/// A coroutine on the frame loop. It starts at once and runs to its first real wait; the handle may be copied, awaited
/// by many, or forgotten.
///
/// A member of a `Tracked` (or a function whose first parameter is a reference to one) is bound to that object: once it
/// is gone the coroutine unwinds with `Cancelled`, which passes on to those that await it. Take all other parameters by
/// value, and never make a capturing lambda a coroutine.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : task_detail::Returning<T> {
    promise_type() = default;
    template <std::derived_from<Tracked> Owner, class... Parameters>
    explicit promise_type(const Owner& owner, const Parameters&...) {
      this->state->BindTo(owner);
    }
  };

  /// Already complete.
  Task()
    requires std::is_void_v<T>
  = default;
  explicit Task(std::shared_ptr<task_detail::StateOf<T>> state) : state(std::move(state)) {}

  bool IsDone() const { return !state || state->IsDone(); }

  /// Of a task that is done; throws what it failed with.
  T Result() const {
    if (state) state->RethrowFailure();
    if constexpr (std::is_void_v<T>) {
      return;
    } else if constexpr (std::is_copy_constructible_v<T>) {
      return state->result.value();
    } else {
      return std::move(state->result.value());
    }
  }

  /// Lets it run on alone. A failure is then logged and counted; a cancellation is not.
  void Forget() const {}

  std::shared_ptr<TaskState> State() const { return state; }

 private:
  std::shared_ptr<task_detail::StateOf<T>> state;
};

/// A task that is completed by hand. Copies are the same source; only the first outcome counts. It may be completed
/// from any thread: those that wait always resume on the main one.
template <class T = void>
class TaskCompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>{state}; }

  template <class... Value>
  void TrySetResult(Value... value) const {
    Settle([=](task_detail::StateOf<T>& outcome) { outcome.result.emplace(value...); });
  }
  void TrySetCancelled() const {
    Settle([](TaskState& outcome) { outcome.Fail(std::make_exception_ptr(Cancelled{})); });
  }

 private:
  template <class Write>
  void Settle(Write write) const {
    const auto settle = [state = state, write] {
      if (state->IsDone()) return;
      write(*state);
      state->Finish();
    };
    IsMainThread() ? settle() : PostToMainThread(settle);
  }

  std::shared_ptr<task_detail::StateOf<T>> state = std::make_shared<task_detail::StateOf<T>>();
};

template <class T>
Task<T> FromResult(T value) {
  co_return value;
}

/// Tasks, waits and tweens all run from when they are made, so awaiting them in turn awaits them together.
template <class... Awaitables>
Task<> WhenAll(Awaitables... awaitables) {
  ((void)(co_await awaitables), ...);
}

inline Task<> WhenAll(std::vector<Task<>> tasks) {
  for (const auto& task : tasks) co_await task;
}

/// Whether the task was done before the time-out (a `Delay` or `RealDelay`) was over. The task runs on either way.
template <class T>
Task<bool> CompletesBefore(Task<T> task, Wait timeout) {
  co_await WaitUntil([&] { return task.IsDone() || timeout.IsOver(); });
  co_return task.IsDone();
}

}  // namespace radever
