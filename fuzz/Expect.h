#pragma once

#include <cstdio>
#include <cstdlib>

/// Stops the fuzzer, which keeps the input, when the code under test breaks a promise of its own.
inline void Expect(bool held, const char* broken) {
  if (held) return;
  std::fprintf(stderr, "Broken promise: %s\n", broken);
  std::abort();
}
