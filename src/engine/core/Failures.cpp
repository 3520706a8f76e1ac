/*
 * Counts and logs failures, and turns a caught exception into such a message.
 */
#include "engine/core/Failures.h"

#include <atomic>

#include "platform/Log.h"

namespace radever::Failures {
namespace {
// Atomic, so that reports from several threads are all counted.
std::atomic<int> count;
}

void Report(std::string_view message) {
  ++count;
  Log::Error("{}", message);
}

void Warn(std::string_view message) {
  ++count;
  Log::Warning(message);
}

void Report(std::string_view where, const std::exception_ptr& error) {
  try {
    // Rethrowing lets the handlers tell the types apart; the pointer must not be null. Cancelled
    // needs its own handler, or the last one would report it.
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return;
  } catch (const std::exception& failure) {
    Report(fmt::format("{} failed: {}", where, failure.what()));
  } catch (...) {
    Report(fmt::format("{} failed with an unknown exception", where));
  }
}

int Count() { return count; }
void Reset() { count = 0; }

}  // namespace radever::Failures
