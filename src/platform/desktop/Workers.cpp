/*
 * Runs named queues of tasks, one thread for each name, with a single mutex and condition variable
 * for them all. Post fills a queue and Run drains it, while Settle watches for the moment when
 * each worker is idle or asleep. The destructor wakes sleepers, settles, and only then stops and
 * joins the threads.
 */
#include "platform/desktop/Workers.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"

namespace radever::platform {
namespace {

thread_local std::string_view currentThread = "main";

void RunLogged(const std::function<void()> task) {
  try {
    task();
  } catch (const std::exception& error) {
    Log::Error("A task on the {} thread failed: {}", currentThread, error.what());
  }
}

}  // namespace

Workers::~Workers() {
  WakeSleepers();
  Settle();
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  // Joined without the mutex, which Run needs in order to leave its wait. The map can be walked
  // unlocked because Post adds nothing once stopping is set.
  for (auto& [name, worker] : workers) worker.thread.join();
}

void Workers::Post(std::string_view thread, std::function<void()> task) {
  const std::scoped_lock lock(mutex);
  if (stopping) return;
  const auto [entry, isNew] = workers.try_emplace(std::string(thread));
  auto& [name, worker] = *entry;
  worker.tasks.push_back(std::move(task));
  // The thread may keep a view of the name and a reference to the worker, because map nodes do not
  // move when others are added and none is erased.
  if (isNew) worker.thread = std::thread(&Workers::Run, this, std::string_view(name), std::ref(worker));
  changed.notify_all();
}

std::string_view Workers::CurrentThread() { return currentThread; }

// Must not be called from a worker's own task: that task stays in its queue until it returns, so
// the wait would not end.
void Workers::Settle() {
  const auto rests = [](const auto& entry) { return entry.second.tasks.empty() || entry.second.asleep; };
  std::unique_lock lock(mutex);
  changed.wait(lock, [&] { return std::ranges::all_of(workers, rests); });
}

void Workers::Sleep(std::chrono::milliseconds time) {
  std::unique_lock lock(mutex);
  const auto self = workers.find(currentThread);
  if (self != workers.end()) self->second.asleep = true;
  changed.notify_all();
  // Comparing with the count taken at the start means that only a later WakeSleepers ends this
  // sleep, and a spurious wake-up does not.
  changed.wait_for(lock, time, [this, before = wakeUps] { return stopping || wakeUps != before; });
  if (self != workers.end()) self->second.asleep = false;
}

void Workers::WakeSleepers() {
  const std::scoped_lock lock(mutex);
  ++wakeUps;
  // Marked here, not by the sleepers, so that a Settle that follows at once waits for them.
  for (auto& [name, worker] : workers) worker.asleep = false;
  changed.notify_all();
}

void Workers::Run(std::string_view name, Worker& worker) {
  currentThread = name;
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [&] { return stopping || !worker.tasks.empty(); });
    if (worker.tasks.empty()) return;
    // The task is moved out but its emptied slot stays in front, so Settle still counts the worker
    // as busy. It runs unlocked, which lets it call Post or Sleep itself.
    auto task = std::exchange(worker.tasks.front(), nullptr);
    lock.unlock();
    RunLogged(std::move(task));
    lock.lock();
    worker.tasks.pop_front();
    changed.notify_all();
  }
}

}  // namespace radever::platform
