/*
 * Replaces the program's global allocator, so that each thread keeps its own tally of the memory
 * it asks for.
 */
#include "Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

std::size_t radever::Allocations() { return allocations; }

void* operator new(std::size_t size) {
  ++allocations;
  // `malloc(0)` may return null, which would pass for a failure here, so an empty request asks for
  // one byte.
  if (void* const memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc{};
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
