/*
 * Drawing lands in multisampled renderbuffers, and `resolve` blits the colour into `texture_` by
 * way of a second framebuffer. The two meet in `unresolved_`: `begin` sets it and `resolve` clears
 * it, so the blit is skipped while nothing new has been started. The GL framebuffers and
 * renderbuffers wait for the first `begin` or `resolve`, and the constructor only records a size.
 * Colours are premultiplied throughout, and `read` alone turns them back to straight alpha.
 */
#include "platform/render/render_target.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/render/flat.h"

namespace Zandory {
namespace {

constexpr int samples = 4;

/// The host shares the context, so nothing is assumed about the state it has left.
void set_fixed_state() {
  for (const GLenum off : {GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL, GL_RASTERIZER_DISCARD, GL_DITHER}) glDisable(off);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBlendEquation(GL_FUNC_ADD);
  // For premultiplied colours: the source is added whole, since its alpha is already in it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Undoes premultiplication, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
// Alpha 0 is skipped because it would divide by zero, and 255 because nothing changes. A channel
// larger than its alpha is held at 255.
void straighten_alpha(Bytes& rgba) {
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const int alpha = rgba[i + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (std::size_t c = i; c < i + 3; ++c) rgba[c] = std::min(255, (rgba[c] * 255 + alpha / 2) / alpha);
  }
}

// Attaches to whichever framebuffer is bound, so `create` binds its own first. Colour and depth
// share one sample count, without which the framebuffer is incomplete.
void attach(GlObject& buffer, GLenum format, GLenum attachment, Size size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
}

}  // namespace

RenderTarget::RenderTarget(Size size) {
  if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > Image::largest_side) {
    throw std::invalid_argument(fmt::format("there can be no target of {} by {} pixels", size.width, size.height));
  }
  // The texture gets a size but no image, so its first upload allocates storage without filling
  // it.
  texture_->size_ = size;
}

Image RenderTarget::read() {
  const KeepFramebuffer keep;
  resolve();
  Image image(size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.name());
  // With a pack buffer bound, `glReadPixels` would take the pointer for an offset into that
  // buffer. A leftover row length would space the rows wrongly.
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(0, 0, size().width, size().height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  straighten_alpha(image.rgba);
  return image;
}

void RenderTarget::filter(const Material& material, std::optional<Rect> pixels) {
  const KeepFramebuffer keep;
  const Rect area = pixels.value_or(whole());
  const Vec2 full = whole().size();
  // Must come before `clear`, which wipes the samples. The pass then reads the texture while it
  // draws into the renderbuffers, so it never samples what it is writing.
  resolve();
  Material pass = material;
  pass.set_texture("_MainTex", texture_);
  begin(area);
  clear(transparent);
  // The area as fractions of the picture: x 128 and width 256 in a target 512 wide give 0.25 and
  // 0.5.
  fill_view(pass, {area.x / full.x, area.y / full.y, area.width / full.x, area.height / full.y});
}

void RenderTarget::begin(Rect pixels) {
  set_fixed_state();
  if (!multisampled_.exists()) create();
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.name());
  // Fractions of a pixel are cut off, so 10.7 becomes 10. The scissor repeats the viewport because
  // `glClear` heeds only the scissor.
  const glm::ivec4 box(pixels.x, pixels.y, pixels.width, pixels.height);
  glViewport(box.x, box.y, box.z, box.w);
  glScissor(box.x, box.y, box.z, box.w);
  if (pixels == whole()) glDisable(GL_SCISSOR_TEST);  // A clear without it takes the driver's fast path.
  unresolved_ = true;
}

void RenderTarget::clear(std::optional<Color> color) {
  // Premultiplied like all else here: red 1 at alpha 0.5 is stored as 0.5.
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClearDepthf(1);
  // `glClear` leaves the depth as it is while the depth mask is off, and earlier drawing may have
  // left it so.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void RenderTarget::resolve() {
  // A target that was never drawn into is created here, which clears it, so its texture comes out
  // transparent.
  if (!multisampled_.exists()) begin(whole());
  if (!std::exchange(unresolved_, false)) return;
  if (!resolved_.exists()) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.name());
    // `native` uploads a stale texture, so the storage exists by the time it is attached.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->native(), 0);
  }
  copy(multisampled_.name(), resolved_.name());
}

// Errors raised earlier are drained first, or one of them would be taken for a failure of this
// blit.
void RenderTarget::present(unsigned framebuffer) {
  // Samples can only be resolved into the same format; for any other the picture goes by way of the texture.
  while (glGetError() != GL_NO_ERROR) continue;
  copy(multisampled_.name(), framebuffer);
  if (glGetError() == GL_NO_ERROR) return;
  resolve();
  copy(resolved_.name(), framebuffer);
}

void RenderTarget::create() {
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.name());
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0, size());
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // After the reset `exists` is false again, so the next `begin` makes another attempt.
    multisampled_.reset();
    throw std::runtime_error(fmt::format("GL cannot make a target of {} by {} pixels", size().width, size().height));
  }
  // New renderbuffers hold undefined contents. The scissor box may still be a smaller one from
  // earlier, so it is lifted for this clear and then put back as `begin` expects it.
  glDisable(GL_SCISSOR_TEST);
  clear(transparent);
  glEnable(GL_SCISSOR_TEST);
}

// The scissor would clip the blit, so it goes off and stays off until the next `begin`. Both
// rectangles are the same because GL ES demands that when it resolves samples.
void RenderTarget::copy(unsigned from, unsigned to) {
  const auto [width, height] = size();
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Zandory
