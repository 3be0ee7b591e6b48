/*
 * Draws a booth copy into textures on demand, reads the pixels back and writes them as a PNG.
 * RenderTextureWithType admits one render at a time through isRendering and starts the render
 * routine, which picks the camera for the type. The image then passes through RenderTextureDone to
 * finish, where a caught failure also ends up. A booth picture takes two passes: the avatars are
 * drawn to a texture that view3d_rawImage shows, and RenderCamera then draws the canvas holding
 * that image.
 */
#include "scenes/photobooth/render_photo_booth_texture.h"

#include <algorithm>
#include <cmath>

#include "framework/file_utility.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "scenes/photobooth/booth_square.h"
#include "shell/home_native.h"

namespace Zandory::PhotoBooth {

using CommonUtils::FileUtility::WriteBytes;

// For developers.
void RenderPhotoBoothTexture::update() {
  if (input().key_held('A')) return RenderTextureWithType("1", nullptr);
  if (input().key_held('S')) return RenderTextureWithType("2", nullptr);
  if (input().key_held('D')) return RenderTextureWithType("3", nullptr);
}

// Both sides are limited by the screen's width, which keeps the target square: an icon of 200
// stays 200 on a screen 1080 wide. A missing camera is tolerated here and only matters once its
// type is drawn.
void RenderPhotoBoothTexture::prepare(const std::string& type) {
  renderWidth = std::min(renderWidth, device().screen.width);
  renderHeight = std::min(renderHeight, device().screen.width);
  show_images(Vec2(renderWidth, renderHeight), type == "1");
  for (const Ref<Camera>& camera : {RenderCamera, View3DCamera, BgCamera, PoseRenderCamera}) {
    if (camera) camera->set_enabled(false);
  }
}

void RenderPhotoBoothTexture::RenderTextureWithType(const std::string& type, Callback<> done) {
  if (done) PhotoBoothRenderDown = std::move(done);
  // Tests and sets the flag in one step. A call during a render is answered as a failure, and the
  // running one keeps its type.
  if (std::exchange(isRendering, true)) return HomeNative::_orvelRenderResult("", "");
  renderType = type;
  run(render());
}

// Catches everything, so that a missing camera or an unknown type still ends in finish and the
// host gets an answer.
Routine RenderPhotoBoothTexture::render() {
  try {
    if (renderType == "1") {
      co_await render_booth_picture();
    } else if (renderType == "2") {
      // Has to precede the drawing, as its listeners may move the camera. The booth picture does
      // not raise it and keeps the wider view.
      framing_avatar_view.raise();
      RenderTextureDone(draw_avatar_view().read());
    } else if (renderType == "3") {
      RenderTextureDone(draw(PoseRenderCamera, _poseRenderTexture, {renderWidth, renderHeight}).read());
    } else {
      throw std::invalid_argument("there is no render type \"" + renderType + "\"");
    }
  } catch (...) {
    report_failure("Rendering the photo booth", std::current_exception());
    finish("");
  }
}

// The avatars are drawn as wide as the screen, while the images are laid out as a square of the
// screen's height, which is what RenderCamera sees.
Routine RenderPhotoBoothTexture::render_booth_picture() {
  renderWidth = renderHeight = device().screen.width;
  show_images(Vec2(screen_height()), true);
  log_warning("DelayRenderPhotoBooth {0}", renderType);
  co_await end_of_frame();
  // This pass must come first: the next one draws the image that shows this texture. The final
  // picture is 1024 square whatever the screen.
  view3d_rawImage->texture = draw_avatar_view().texture();
  RenderTextureDone(draw(RenderCamera, _renderTexture, {booth_picture_side, booth_picture_side}).read());
}

// Keeps the target from one call to the next and replaces it only when the size differs, say from
// 200 to 1080. The camera stays bound to it afterwards.
RenderTarget& RenderPhotoBoothTexture::draw(const Ref<Camera>& camera, Target& target, Size size) {
  if (!target || target->size() != size) target = std::make_shared<RenderTarget>(size);
  camera->target = target;
  camera->render();
  return *target;
}

void RenderPhotoBoothTexture::show_images(Vec2 size, bool shown) {
  for (const Ref<Picture>& image : {view3d_rawImage, viewBg_rawImage}) {
    image->panel().size = size;
    image->set_enabled(shown);
  }
}

// A failed write hands on an empty path, which finish reports as a failure.
void RenderPhotoBoothTexture::RenderTextureDone(const Image& texture) {
  log_warning("RenderTextureDone");
  finish(WriteBytes(TextureSavePath, encode_png(texture)) ? TextureSavePath : "");
}

// The flag and the callback come before the host is told, so both this component's owner and its
// state are ready for a new order. The parent is the root of the copy, so destroying it removes
// the whole booth; without a parent nothing is destroyed.
void RenderPhotoBoothTexture::finish(const std::string& path) {
  isRendering = false;
  PhotoBoothRenderDown();
  if (const Ref<Object> copy = object().parent()) copy->destroy_now();
  log_warning("RenderTextureDone Native Result");
  HomeNative::_orvelRenderResult(path, path.empty() ? "" : renderType);
}

// Nothing is read back or written: the result stays in viewBgRenderTexture.
void RenderPhotoBoothTexture::RenderBgViewTexture() {
  renderWidth = renderHeight = device().screen.width;
  BgCamera_bg_image->panel().size = Vec2(screen_height());
  draw(BgCamera, viewBgRenderTexture, {renderWidth, renderHeight});
}

Routine RenderPhotoBoothTexture::GetPhotoImage() {
  draw_avatar_view();
  co_await end_of_frame();
  log_info("GetPhotoImage => {}", TextureSavePath);

  const Image screen = display().read();
  const int side = screen.size.width;
  const int bottom = static_cast<int>(std::lround(Offset * screen_height()));
  Image grab({side, side}, black);
  // Copies only rows that exist on the screen and leaves the rest black. On a 1080 by 1920 screen
  // a bottom of 192 copies screen rows 192 to 1271; a bottom of 960 fills 960 rows and leaves the
  // last 120 black; a bottom of -100 starts at row 100 of the grab.
  for (int y = std::max(0, -bottom); y < std::min(side, screen.size.height - bottom); ++y) {
    for (int x = 0; x < side; ++x) grab.set_pixel(x, y, screen.pixel(x, bottom + y));
  }
  view3d_rawImage->set_enabled(false);
  WriteBytes(TextureSavePath, encode_png(grab, Alpha::drop));
}

// Uses a target of its own, so the 1024 one for real pictures is not replaced. It bypasses finish,
// so the copy survives and the host hears nothing.
void RenderPhotoBoothTexture::render_test_picture() {
  Target target;
  WriteBytes(device().folders.application + "/test_render.png",
             encode_png(draw(RenderCamera, target, {512, 512}).read()));
}

}  // namespace Zandory::PhotoBooth
