#include "platform/desktop/SdlWindow.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <glm/common.hpp>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/Log.h"
#include "platform/desktop/Owned.h"

namespace radever::platform {
namespace {

using Kind = WindowEvent::Kind;

/// After a hitch the game goes on from where it was instead of leaping.
constexpr float MaxFrameSeconds = 0.1f;
/// What the window shows from the moment it opens until the game's first picture, as a phone shows an app's launch
/// screen: the mean colour of the splash, rather than whatever the desktop left in the window.
constexpr std::array<GLfloat, 3> LaunchColor{142 / 255.f, 183 / 255.f, 184 / 255.f};
/// How often a paused game looks for events. SDL's own wait would look a thousand times a second.
constexpr std::chrono::milliseconds PausedNap{100};

const std::map<SDL_Keycode, EditKey> EditKeys = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
};

std::atomic<bool> endSignalled = false;

void CatchEndSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { endSignalled = true; });
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// Only the drivers of a desktop: left to choose, SDL would fall back on one that shows nothing.
std::string DisplayDrivers() {
  // Wayland first, since a scaled display blurs windows that come through its X server.
  if (IsSet("WAYLAND_DISPLAY")) return "wayland,x11";
  return "x11";
}

/// SDL itself, for as long as the window lives.
struct Library {
  Library() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    SDL_SetHint(SDL_HINT_APP_NAME, "Radever");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through EGL, a window on X can be asked to keep its picture across swaps.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    StartVideo();
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
  }

  ~Library() { SDL_Quit(); }

  /// Starts the video again as SDL would choose by itself, which on X is without EGL. No window may be left open.
  void RestartVideoWithoutEgl() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    StartVideo();
  }

 private:
  static void StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      const std::string reason = SDL_GetError();
      SDL_Quit();
      throw std::runtime_error(fmt::format("There is no display ({}); start the game from a desktop session", reason));
    }
  }
};

glm::ivec2 PortraitSize() {
  SDL_Rect desktop{.w = 1920, .h = 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int unit = std::min(desktop.h * 9 / 10 / 16, desktop.w / 9);
  return {9 * unit, 16 * unit};
}

SDL_Window* OpenWindow(glm::ivec2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow("Radever", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// Asks the current surface to keep its picture when it is shown, so that a frame need only draw what changed.
bool KeepPictures() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  EGLint behaviour = 0;
  return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
         behaviour == EGL_BUFFER_PRESERVED;
}

std::string ClipboardText() { return Owned<char, SDL_free>(SDL_GetClipboardText()).get(); }

}  // namespace

struct SdlWindow::Handles {
  Library library;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
  Owned<SDL_Joystick, SDL_JoystickClose> pad;
};

SdlWindow::SdlWindow(std::optional<glm::ivec2> size) {
  CatchEndSignals();
  handles = std::make_unique<Handles>();
  const glm::ivec2 points = size ? *size : PortraitSize();
  if (OpenWithContext(points)) {
    keepsPictures = KeepPictures();
  } else {
    // A driver without EGL still makes windows through X's own GL, though they forget their picture at each swap.
    const std::string reason = SDL_GetError();
    handles->window.reset();
    handles->library.RestartVideoWithoutEgl();
    if (!OpenWithContext(points)) {
      throw std::runtime_error(
          fmt::format("OpenGL ES 3 is not available ({}); install or update the graphics driver", SDL_GetError()));
    }
    Log::Warning("The window was made without EGL ({}), so the game keeps its own picture and copies it in each frame",
                 reason);
  }
  SDL_SetWindowMinimumSize(handles->window.get(), std::min(points.x, 270), std::min(points.y, 480));
  SDL_GL_SetSwapInterval(1);
  glClearColor(LaunchColor[0], LaunchColor[1], LaunchColor[2], 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Present();
  SDL_StopTextInput();
  SetTargetFrameRate(60);
  Measure();
}

SdlWindow::~SdlWindow() = default;

bool SdlWindow::OpenWithContext(glm::ivec2 points) {
  handles->window.reset(OpenWindow(points));
  if (handles->window) handles->context.reset(SDL_GL_CreateContext(handles->window.get()));
  return handles->context != nullptr;
}

float SdlWindow::AwaitFrame() {
  std::this_thread::sleep_until(nextFrame);
  GatherEvents();
  while (IsPaused() && !HasEvents()) {
    std::this_thread::sleep_for(PausedNap);
    GatherEvents();
    lastFrame = Stopwatch::now() - framePeriod;
  }
  const auto now = Stopwatch::now();
  // Deadlines follow each other, so the rate holds on average; frames that were missed are not made up for.
  nextFrame = std::max(nextFrame + framePeriod, now);
  return std::min(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), MaxFrameSeconds);
}

void SdlWindow::Present() { SDL_GL_SwapWindow(handles->window.get()); }

std::uint64_t SdlWindow::BufferName() {
  glm::ivec2 size{};
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  const bool told = eglQuerySurface(display, surface, EGL_WIDTH, &size.x) == EGL_TRUE &&
                    eglQuerySurface(display, surface, EGL_HEIGHT, &size.y) == EGL_TRUE;
  return bufferNames.Look(told ? std::optional{size} : std::nullopt);
}

void SdlWindow::SetIcon(Picture icon) {
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(handles->window.get(), surface.get());
}

void SdlWindow::SetTargetFrameRate(int framesPerSecond) {
  framePeriod = Stopwatch::duration(std::chrono::seconds{1}) / std::max(framesPerSecond, 1);
}

void SdlWindow::StartTextInput(ScreenArea field) {
  const glm::ivec2 corner = glm::vec2(field.origin.x, pixels.y - field.origin.y - field.size.y) / pixelsPerPoint;
  const glm::ivec2 size = glm::vec2(field.size) / pixelsPerPoint;
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

void SdlWindow::StopTextInput() { SDL_StopTextInput(); }

void SdlWindow::SetClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

void SdlWindow::OpenUrl(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

void SdlWindow::Rumble(std::chrono::milliseconds time) {
  constexpr Uint16 Strength = 0x8000;
  if (handles->pad) SDL_JoystickRumble(handles->pad.get(), Strength, Strength, static_cast<Uint32>(time.count()));
}

void SdlWindow::GatherEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  if (endSignalled.exchange(false)) RequestQuit();
}

// SDL reports the first finger as the mouse, which is the single touch that the game wants.
void SdlWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    case SDL_KEYDOWN: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Post({.kind = Kind::Text, .text = event.text.text});
    case SDL_JOYDEVICEADDED: return handles->pad.reset(SDL_JoystickOpen(event.jdevice.which));
    case SDL_MOUSEMOTION: return Move(ToPixels(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(ToPixels(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Release();
      return;
    case SDL_MOUSEWHEEL:
      return Post({.kind = Kind::Wheel,
                   .position = ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                   .wheel = event.wheel.preciseY});
    default: return;
  }
}

void SdlWindow::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Some desktops tell of the return from being minimised in no other way.
      SetPaused(false);
      return SetFocused(true);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: Measure(); return Post({.kind = Kind::Redraw});
    default: return;
  }
}

void SdlWindow::HandleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) return Post({.kind = Kind::Back});
  if (!SDL_IsTextInputActive()) return;
  const bool control = event.keysym.mod & KMOD_CTRL;
  if (control && key == SDLK_v) return Post({.kind = Kind::Text, .text = ClipboardText()});
  if (control && key == SDLK_a) return Post({.kind = Kind::Edit, .key = EditKey::SelectAll});
  if (const auto edit = EditKeys.find(key); edit != EditKeys.end()) Post({.kind = Kind::Edit, .key = edit->second});
}

void SdlWindow::Measure() {
  glm::ivec2 points{};
  SDL_GetWindowSize(handles->window.get(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(handles->window.get(), &pixels.x, &pixels.y);
  pixels = glm::max(pixels, 1);
  pixelsPerPoint = glm::vec2(pixels) / glm::vec2(glm::max(points, 1));
}

glm::vec2 SdlWindow::ToPixels(int x, int y) const {
  const glm::vec2 fromTopLeft = glm::vec2(x, y) * pixelsPerPoint;
  return {fromTopLeft.x, static_cast<float>(pixels.y) - fromTopLeft.y};
}

}  // namespace radever::platform
