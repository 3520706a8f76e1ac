#pragma once

#include <functional>

#include "engine/task/Task.h"

/// Calls on Android's UI thread. One that throws is logged and answers false, and so does one that is not answered
/// within a few seconds: the game never waits for ever. An empty question answers false at once.
namespace radever::UiThread {

using Question = std::function<bool()>;

void Post(std::function<void()> call);
/// Holds the calling thread until the answer is there.
bool Ask(Question question);
/// Looks for the answer once a frame.
Task<bool> Poll(Question question);

}  // namespace radever::UiThread
