// An empty window, opened as the game opens its own, that clears itself sixty times a second until it is closed or
// sent SIGTERM. Launch time and memory are measured against it. Usage: radever-bare-window [WIDTHxHEIGHT]

#include <GLES3/gl3.h>
#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<bool> ended = false;

}  // namespace

int main(int argc, char** argv) {
  int width = 540, height = 960;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT]\n", argv[0]);
    return 2;
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // As the game's window, whose picture is kept across swaps.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  std::signal(SIGTERM, [](int) { ended = true; });
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "There is no display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "OpenGL ES 3 is not available: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(1);

  for (bool open = true; open && !ended;) {
    for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
    glClearColor(0.1f, 0.1f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    SDL_Delay(16);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
