/*
 * Gives the engine an OpenGL ES context without a window, and a picture in memory to draw on. The
 * headless context has no surface of its own, so what is drawn under it needs a framebuffer such
 * as the screen's. A screen must be created, used and destroyed while its context is current.
 * Saving reads the pixels back, turns them upright and writes a PNG.
 */
#include "phone/graphics.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <spng.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace Zandory::Host {

HeadlessContext::HeadlessContext() {
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  // Initialising also fails when no display was found above, so this one check covers both steps.
  if (!eglInitialize(display_, nullptr, nullptr)) throw std::runtime_error("EGL has no display without a surface");
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
  if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    throw std::runtime_error("EGL has no OpenGL ES 3.0 context");
  }
}

// The display stays initialised: terminating it unloads the driver, which the next context would only load again.
HeadlessContext::~HeadlessContext() {
  // Released first, because EGL puts off destroying a context for as long as it is current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

Screen::Screen(int width, int height) : width(width), height(height) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glGenFramebuffers(1, &framebuffer_);
  // Attaching and clearing act on whichever framebuffer is bound, so this must come before both.
  bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

Screen::~Screen() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void Screen::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

// Rows come bottom first, as OpenGL counts them. The screen's framebuffer stays bound afterwards.
std::vector<std::uint8_t> Screen::pixels() const {
  std::vector<std::uint8_t> rgba(std::size_t{4} * width * height);
  bind();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

void Screen::save(const std::filesystem::path& path) const {
  const std::vector<std::uint8_t> rgba = pixels();
  std::vector<std::uint8_t> rgb;
  rgb.reserve(rgba.size());
  // PNG wants the top row first, so the rows are walked backwards. In a 2x2 picture the first
  // pixel written is x 0, y 1, at byte 4 * (1 * 2 + 0) = 8. Its alpha is left out.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* pixel = &rgba[std::size_t{4} * (y * width + x)];
      rgb.insert(rgb.end(), pixel, pixel + 3);
    }
  }

  // A bare file name has no parent, and there is no folder to create for it.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 8, SPNG_COLOR_TYPE_TRUECOLOR};
  // Each step returns nonzero on failure, and the first failure skips the rest. The flush forces
  // out buffered bytes, so a full disk is noticed here; the result of the later fclose is not
  // looked at.
  if (!file || spng_set_png_file(png.get(), file.get()) || spng_set_ihdr(png.get(), &header) ||
      spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 2) ||
      spng_encode_image(png.get(), rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) ||
      std::fflush(file.get())) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace Zandory::Host
