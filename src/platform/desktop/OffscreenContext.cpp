/*
 * Sets up an EGL display and an OpenGL ES 3 context at construction, and leaves the drawing
 * surface to the first activation, when its size is known. Activation replaces that pbuffer if the
 * size differs, then binds it. Each replacement raises the counter behind the buffer's name, so a
 * caller can tell that earlier pixels are gone.
 */
#include "platform/desktop/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace radever::platform {
namespace {

void Require(bool succeeded) {
  if (succeeded) return;
  throw std::runtime_error(
      fmt::format("OpenGL ES 3 is not available (EGL error {:#x}); install Mesa's libegl-mesa0 and libgl1-mesa-dri",
                  eglGetError()));
}

}  // namespace

// The display is the process's one and only, so it is never terminated under another context.
OffscreenContext::OffscreenContext() {
  display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  Require(eglInitialize(display, nullptr, nullptr));

  // clang-format off
  const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                           EGL_BUFFER_SIZE, 32, EGL_ALPHA_SIZE, 8, EGL_STENCIL_SIZE, 8, EGL_NONE};
  // clang-format on
  EGLint found = 0;
  // The call also succeeds when nothing matches, so the count has to be checked too.
  Require(eglChooseConfig(display, wanted, &config, 1, &found) && found == 1);

  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
  Require(context != EGL_NO_CONTEXT);
}

// Unbinds first, because EGL puts off destroying a surface or context while it is current.
OffscreenContext::~OffscreenContext() {
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface) eglDestroySurface(display, surface);
  eglDestroyContext(display, context);
}

void OffscreenContext::Activate(glm::ivec2 screenSize) {
  // The size starts at 0x0, so the first real size makes the surface.
  if (screenSize != size) {
    MakeScreen(screenSize);
  } else if (eglGetCurrentContext() == context) {
    return;
  }
  Require(eglMakeCurrent(display, surface, surface, context));
}

void OffscreenContext::MakeScreenAnew() {
  if (!surface) return;
  MakeScreen(size);
  Require(eglMakeCurrent(display, surface, surface, context));
}

// Leaves the new surface unbound; both callers make it current afterwards.
void OffscreenContext::MakeScreen(glm::ivec2 screenSize) {
  if (surface) eglDestroySurface(display, surface);
  const EGLint extent[] = {EGL_WIDTH, screenSize.x, EGL_HEIGHT, screenSize.y, EGL_NONE};
  surface = eglCreatePbufferSurface(display, config, extent);
  Require(surface != EGL_NO_SURFACE);
  size = screenSize;
  ++buffersMade;
}

void OffscreenContext::Present() { glFinish(); }

}  // namespace radever::platform
