#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace radever {

class TaskState;

/// Runs a call at the start of the next frame. Safe from any thread, also while no game runs (the call is dropped).
void PostToMainThread(std::function<void()> call);
bool IsMainThread();

/// Keeps the suspended coroutines and resumes them from the frame loop, oldest first. One exists at a time.
class TaskScheduler {
 public:
  TaskScheduler();
  ~TaskScheduler();
  static TaskScheduler& Current();

  void RunPostedCalls();
  void ResumeTasks() { Resume(false); }
  void ResumeRoutines() { Resume(true); }
  /// Unwinds the coroutines whose owner is gone, whatever they wait for.
  void CancelAbandoned();
  void CancelAll();

 private:
  friend class TaskState;

  void Adopt(std::shared_ptr<TaskState> task) { tasks.push_back(std::move(task)); }
  void Resume(bool routines);
  template <class Predicate>
  void PollWhere(Predicate chosen);

  std::vector<std::shared_ptr<TaskState>> tasks;
};

}  // namespace radever
