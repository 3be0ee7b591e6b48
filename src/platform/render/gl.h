#pragma once

// The engine draws on the thread that drives it, into the host's context.
namespace Zandory {

/// Whether an OpenGL ES 3 context is current. Without one the engine does everything but draw.
bool graphics_available();

/// Calls a plug-in's render callback with the context current.
void issue_render_event(void (*callback)(int), int event);

enum class GlKind { buffer, vertex_array, texture, renderbuffer, framebuffer, program };

/// How many GL objects of that kind the engine holds.
int live_count(GlKind kind);

/// Owns one GL object, which is created when its name is first asked for.
class GlObject {
 public:
  explicit GlObject(GlKind kind) : kind_(kind) {}
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { reset(); }

  bool exists() const { return name_ != 0; }
  unsigned name();
  void reset();

 private:
  GlKind kind_;
  unsigned name_ = 0;
};

/// Puts the framebuffer binding back as it was, since the host relies on it.
class KeepFramebuffer {
 public:
  KeepFramebuffer();
  KeepFramebuffer(const KeepFramebuffer&) = delete;
  ~KeepFramebuffer();

  unsigned kept() const { return static_cast<unsigned>(draw_); }

 private:
  int draw_ = 0;
  int read_ = 0;
};

}  // namespace Zandory
