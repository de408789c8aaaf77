/*
 * Plays the part of a device from values that its owner sets, and draws into an EGL pixel buffer.
 * The clocks move only through PassTime, and posted events wait until PollEvents takes them all.
 * The first OpenGraphics call fixes the buffer's size, so Resize has to come before it.
 */
#include "engine/platform/VirtualPlatform.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {

// A context on no display at all, with a buffer in memory for its screen.
class VirtualPlatform::Graphics {
 public:
  explicit Graphics(IVec2 size)
      : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    const std::array<EGLint, 11> wanted{EGL_SURFACE_TYPE,
                                        EGL_PBUFFER_BIT,
                                        EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_ES3_BIT,
                                        EGL_RED_SIZE,
                                        8,
                                        EGL_GREEN_SIZE,
                                        8,
                                        EGL_BLUE_SIZE,
                                        8,
                                        EGL_NONE};
    const std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const std::array<EGLint, 5> extent{EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};

    Require(eglInitialize(display_, nullptr, nullptr));
    std::array<EGLConfig, 64> configs{};
    EGLint count = 0;
    // Finding no config counts as failure too, so EightBitsDeep can rely on a list that is not
    // empty.
    Require(eglChooseConfig(display_, wanted.data(), configs.data(), configs.size(), &count) && count > 0);
    EGLConfig config = EightBitsDeep(std::vector<EGLConfig>(configs.begin(), configs.begin() + count));
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version.data());
    surface_ = eglCreatePbufferSurface(display_, config, extent.data());
    Require(context_ != EGL_NO_CONTEXT && eglMakeCurrent(display_, surface_, surface_, context_));
  }

  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  ~Graphics() {
    // The context is released first, because EGL puts off destroying a surface or context for as
    // long as it is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
  }

 private:
  static void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("OpenGL ES 3 is not available for drawing off screen");
  }

  // Deeper colours are listed first, and a window would not have them.
  EGLConfig EightBitsDeep(const std::vector<EGLConfig>& configs) const {
    // The sizes asked for are minimums. If the red sizes come as 10, 10, 8, the third config is
    // taken; with no 8 among them, the first is.
    for (EGLConfig config : configs) {
      if (EGLint bits = 0; eglGetConfigAttrib(display_, config, EGL_RED_SIZE, &bits) && bits == 8) return config;
    }
    return configs.front();
  }

  EGLDisplay display_;
  EGLContext context_ = EGL_NO_CONTEXT;
  EGLSurface surface_ = EGL_NO_SURFACE;
};

VirtualPlatform::VirtualPlatform(IVec2 screenSize, double localTime) : screenSize_(screenSize), localTime_(localTime) {}

// Defined here because unique_ptr needs the complete Graphics type to delete it.
VirtualPlatform::~VirtualPlatform() = default;

// From a local time of 100 and an uptime of 10, passing -30 gives 70 and 10, and then passing 5
// gives 75 and 15.
void VirtualPlatform::PassTime(double seconds) {
  localTime_ += seconds;
  uptime_ += std::max(seconds, 0.0);
}

void VirtualPlatform::OpenGraphics() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>(screenSize_);
}

}  // namespace engine
