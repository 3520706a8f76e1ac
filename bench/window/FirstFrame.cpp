// Loaded before SDL into any program that draws with it: at each of the first two frames that the program swaps onto
// its window, it writes a line to the file that RADEVER_FIRST_FRAME names: the time of day, in microseconds since the
// epoch, then the CPU time that the whole process and its drawing thread had spent until then, in microseconds. The
// game's first frame is the colour its window opens with; its second, the first picture of its splash.

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

namespace {

constexpr int FramesNoted = 2;
std::atomic<int> shown = 0;

long long Microseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1'000'000LL + time.tv_nsec / 1000;
}

void Record() {
  const char* file = std::getenv("RADEVER_FIRST_FRAME");
  if (!file || shown++ >= FramesNoted) return;
  const long long now = Microseconds(CLOCK_REALTIME);
  const long long process = Microseconds(CLOCK_PROCESS_CPUTIME_ID), thread = Microseconds(CLOCK_THREAD_CPUTIME_ID);
  if (FILE* out = std::fopen(file, "a")) {
    std::fprintf(out, "%lld %lld %lld\n", now, process, thread);
    std::fclose(out);
  }
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  swap(window);
  Record();
}
