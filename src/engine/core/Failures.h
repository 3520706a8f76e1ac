#pragma once

#include <exception>
#include <string_view>

namespace radever {

/// Unwinds a task whose owner is gone or whose token fired. Not a `std::exception`, so that
/// `catch (const std::exception&)` handles real failures and lets a cancellation pass.
struct Cancelled {};

/// What should never happen but must not stop the game: it is logged as an error and counted.
namespace Failures {

void Report(std::string_view message);
/// Counts the same, but is logged as a warning: for what has a fallback that a player can live with.
void Warn(std::string_view message);
/// Ignores `Cancelled`.
void Report(std::string_view where, const std::exception_ptr& error);
int Count();
void Reset();

/// Runs a hook; an exception that leaves it is reported and the caller goes on.
template <class Function>
void Guard(std::string_view where, Function&& function) noexcept {
  try {
    function();
  } catch (...) {
    Report(where, std::current_exception());
  }
}

}  // namespace Failures
}  // namespace radever
