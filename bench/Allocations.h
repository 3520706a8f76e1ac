#pragma once

#include <cstddef>

namespace radever {

/// How often this thread has called `operator new`.
std::size_t Allocations();

}  // namespace radever
