#include "services/ads/bridge/UiThread.h"

#include <future>

#include "engine/Engine.h"
#include "platform/Java.h"
#include "platform/Log.h"

namespace radever::UiThread {
namespace {

constexpr auto Patience = 3s;

void Logged(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    Log::Error("A call to the ad SDK failed: {}", failure.what());
  }
}

// Each request has a record of its own, so a late answer can never be taken for the next one's.
class Request {
 public:
  explicit Request(Question question) {
    const auto run = [promise = promise, question = std::move(question)] {
      bool yes = false;
      Logged([&] { yes = question(); });
      promise->set_value(yes);
    };
    try {
      CurrentDevice().Java().RunOnUiThread(run);
    } catch (const platform::JavaError& failure) {
      Log::Error("The UI thread cannot be reached: {}", failure.what());
      promise->set_value(false);
    }
  }

  bool IsAnswered(std::chrono::seconds within = 0s) const {
    return answer.wait_for(within) == std::future_status::ready;
  }

  bool Take(std::chrono::seconds within = 0s) {
    if (IsAnswered(within)) return answer.get();
    Log::Error("The ad SDK did not answer in time");
    return false;
  }

 private:
  std::shared_ptr<std::promise<bool>> promise = std::make_shared<std::promise<bool>>();
  std::future<bool> answer = promise->get_future();
};

}  // namespace

void Post(std::function<void()> call) {
  Logged([&] { CurrentDevice().Java().RunOnUiThread([call = std::move(call)] { Logged(call); }); });
}

bool Ask(Question question) { return question && Request{std::move(question)}.Take(Patience); }

Task<bool> Poll(Question question) {
  if (!question) co_return false;
  Request request{std::move(question)};
  const Wait timeout = Delay(Patience);
  // Always a frame later, so that the frame of the answer does not depend on how fast the other thread was.
  co_await NextFrame();
  co_await WaitUntil([&] { return request.IsAnswered() || timeout.IsOver(); });
  co_return request.Take();
}

}  // namespace radever::UiThread
