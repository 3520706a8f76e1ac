#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace radever::platform {

/// Background threads by name, each started on first use and running its tasks in order. A task that throws is logged.
/// Safe from any thread.
class Workers {
 public:
  /// Finishes the waiting tasks first.
  ~Workers();

  void Post(std::string_view thread, std::function<void()> task);
  /// Post, with a future that carries the task's result or its failure.
  template <class Task>
  auto Submit(std::string_view thread, Task task) {
    const auto packaged = std::make_shared<std::packaged_task<decltype(task())()>>(std::move(task));
    auto outcome = packaged->get_future();
    Post(thread, [packaged] { (*packaged)(); });
    return outcome;
  }
  /// The name of the calling thread; "main" for one that is not a worker.
  static std::string_view CurrentThread();

  /// Waits until every thread has run out of tasks or is in Sleep.
  void Settle();
  /// Holds the calling thread for a real time, or until WakeSleepers.
  void Sleep(std::chrono::milliseconds time);
  void WakeSleepers();

 private:
  struct Worker {
    std::deque<std::function<void()>> tasks;  ///< The running one stays in front.
    bool asleep = false;
    std::thread thread;
  };

  void Run(std::string_view name, Worker& worker);

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Worker, std::less<>> workers;
  int wakeUps = 0;
  bool stopping = false;
};

}  // namespace radever::platform
