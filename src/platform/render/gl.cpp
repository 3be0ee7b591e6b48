/*
 * Creates, deletes and counts GL objects through one table with a row for each kind. `GlObject`
 * goes through it in `name()` and `reset()`, which keep the count in step, while `KeepFramebuffer`
 * saves and restores the draw and read bindings separately.
 */
#include "platform/render/gl.h"

#include <GLES3/gl3.h>

#include <array>
#include <string_view>

namespace Zandory {
namespace {

struct Kind {
  void (*create)(GLsizei, GLuint*);
  void (*destroy)(GLsizei, const GLuint*);
  int live = 0;
};

// The enumerator's value is the index, so the rows must keep the order of `GlKind`.
Kind& kind_of(GlKind kind) {
  static std::array<Kind, 6> kinds{{
      {glGenBuffers, glDeleteBuffers},
      {glGenVertexArrays, glDeleteVertexArrays},
      {glGenTextures, glDeleteTextures},
      {glGenRenderbuffers, glDeleteRenderbuffers},
      {glGenFramebuffers, glDeleteFramebuffers},
      {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
       [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
  }};
  return kinds[static_cast<std::size_t>(kind)];
}

}  // namespace

bool graphics_available() {
  // The version is null when no context is current.
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version && std::string_view(version).starts_with("OpenGL ES 3");
}

void issue_render_event(void (*callback)(int), int event) {
  const KeepFramebuffer keep;
  if (callback) callback(event);
}

int live_count(GlKind kind) { return kind_of(kind).live; }

unsigned GlObject::name() {
  if (!exists()) {
    kind_of(kind_).create(1, &name_);
    // A creation that fails leaves 0, which is not counted, and the next call tries again.
    if (exists()) ++kind_of(kind_).live;
  }
  return name_;
}

void GlObject::reset() {
  // An object whose name was not asked for makes no GL call here, so it can be destroyed without a
  // context.
  if (!exists()) return;
  kind_of(kind_).destroy(1, &name_);
  --kind_of(kind_).live;
  name_ = 0;
}

KeepFramebuffer::KeepFramebuffer() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_);
}

KeepFramebuffer::~KeepFramebuffer() {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read_);
}

}  // namespace Zandory
