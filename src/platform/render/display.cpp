/*
 * Draws a frame into a target of its own, as large as the device's screen, and then presents it to
 * the framebuffer that the host had bound. Drawing and reading share that target through
 * `screen()`, which replaces it, pixels included, when the size has changed.
 */
#include "platform/render/display.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/world.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"

namespace Zandory {

void Display::draw_frame() {
  if (!graphics_available()) return;
  // Taken before a target is bound, since `present` below needs the host's framebuffer and the
  // destructor puts it back.
  const KeepFramebuffer host;
  RenderTarget& target = screen();
  const Rect whole = target.whole();

  std::vector<Ref<Camera>> cameras = world().active<Camera>();
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
  // One camera has to fill the whole screen by itself: two that split it side by side still get
  // the black clear.
  const bool covered = std::ranges::any_of(cameras, [&](const Ref<Camera>& camera) {
    return !camera->target && camera->background && camera->pixels() == whole;
  });
  if (!covered) {
    target.begin(whole);
    target.clear(black);
  }

  for (const Ref<Camera>& camera : cameras) {
    guarded("A camera", [&] { camera->target ? camera->render() : camera->draw(target); });
  }

  // Overlays lie on the near plane, so nothing hides them and the depth needs no clearing.
  target.begin(whole);
  draw_view({.projection = glm::orthoLH_NO(0.0f, whole.width, 0.0f, whole.height, 0.0f, 1.0f), .pixels = whole});
  target.present(host.kept());
}

Image Display::read() {
  Image image = screen().read();
  image.make_opaque();
  return image;
}

RenderTarget& Display::screen() {
  if (!screen_ || screen_->size() != device().screen) screen_.emplace(device().screen);
  return *screen_;
}

}  // namespace Zandory
