// Loaded before SDL into a program that draws with it: at each frame that the program swaps onto its window, reads the
// picture that it shows and writes a line to the file that RADEVER_SHOWN_FRAMES names: the drawable's width and height
// in pixels, then the share of its pixels that is black. With RADEVER_SHOWN_KEEP naming a folder, the first few
// pictures that are mostly black are written there as PPM files named after the process, to see what they were.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct SDL_Window;

namespace {

constexpr int KeptPictures = 5;
// What the GL and SDL calls below are numbered and typed as, taken from the program's own libraries.
constexpr unsigned ReadFramebufferBinding = 0x8CAA, ReadFramebuffer = 0x8CA8, PackAlignment = 0x0D05, Rgba = 0x1908,
                   UnsignedByte = 0x1401;

template <typename Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

bool Dark(const std::uint8_t* pixel) { return pixel[0] < 8 && pixel[1] < 8 && pixel[2] < 8; }

void Keep(const std::vector<std::uint8_t>& pixels, int width, int height) {
  static int kept = 0;
  const char* folder = std::getenv("RADEVER_SHOWN_KEEP");
  if (!folder || kept >= KeptPictures) return;
  const std::string path =
      std::string(folder) + "/shown-" + std::to_string(getpid()) + "-" + std::to_string(kept++) + ".ppm";
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return;
  std::fprintf(out, "P6 %d %d 255\n", width, height);
  // GL counts rows from the bottom.
  for (int row = height - 1; row >= 0; --row) {
    for (int column = 0; column < width; ++column) std::fwrite(&pixels[4 * (row * width + column)], 1, 3, out);
  }
  std::fclose(out);
}

void Record(SDL_Window* window) {
  const char* file = std::getenv("RADEVER_SHOWN_FRAMES");
  if (!file) return;
  static const auto drawableSize = Find<void (*)(SDL_Window*, int*, int*)>("SDL_GL_GetDrawableSize");
  static const auto getIntegers = Find<void (*)(unsigned, int*)>("glGetIntegerv");
  static const auto bindFramebuffer = Find<void (*)(unsigned, unsigned)>("glBindFramebuffer");
  static const auto pixelStore = Find<void (*)(unsigned, int)>("glPixelStorei");
  static const auto readPixels = Find<void (*)(int, int, int, int, unsigned, unsigned, void*)>("glReadPixels");
  if (!drawableSize || !getIntegers || !bindFramebuffer || !pixelStore || !readPixels) return;

  int width = 0, height = 0, bound = 0, alignment = 4;
  drawableSize(window, &width, &height);
  getIntegers(ReadFramebufferBinding, &bound);
  getIntegers(PackAlignment, &alignment);
  bindFramebuffer(ReadFramebuffer, 0);
  pixelStore(PackAlignment, 4);
  // What lies outside the buffer is not read, and stays white.
  std::vector<std::uint8_t> pixels(4 * static_cast<std::size_t>(width) * height, 255);
  readPixels(0, 0, width, height, Rgba, UnsignedByte, pixels.data());
  bindFramebuffer(ReadFramebuffer, static_cast<unsigned>(bound));
  pixelStore(PackAlignment, alignment);

  std::size_t dark = 0;
  for (std::size_t at = 0; at < pixels.size(); at += 4) dark += Dark(&pixels[at]);
  const double share = pixels.empty() ? 0 : static_cast<double>(dark) / static_cast<double>(pixels.size() / 4);
  if (share > 0.5) Keep(pixels, width, height);
  if (FILE* out = std::fopen(file, "a")) {
    std::fprintf(out, "%d %d %.4f\n", width, height, share);
    std::fclose(out);
  }
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  Record(window);
  swap(window);
}
