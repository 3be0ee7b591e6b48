/*
 * Sets up the photo booth with a loading cover over the top 1080 units. The starter holds that
 * cover and the editable booth, while the renderer holds a booth template of its own and a
 * reference to the starter.
 */
#include "app/booth/booth_templates.h"
#include "app/scenes/scenes.h"
#include "app/ui_kit.h"
#include "scenes/photobooth/render_need_texture.h"

namespace Zandory {

void photo_booth_scene() {
  // Below the booth square lies the host's own UI.
  Camera& blank = Object::create("Blank Camera").add<Camera>();
  // With no layers in its mask, this camera only fills the screen with its background.
  blank.mask = LayerMask::of();
  blank.background = Theme::card;

  Object& loading = Object::create("LoadingCanvas");
  add_canvas(loading);
  Picture& cover = add_picture(loading, "Cover", Placement::top(1080), Theme::sky);
  cover.color_below = Theme::blush;
  cover.takes_touches = true;
  add_spinner(cover.object(), "Spinner", Placement::centered(Vec2(150)));

  auto& starter = Object::create("StartPhotoBooth").add<PhotoBooth::StartPhotoBooth>();
  starter.loadingCanvas = loading;
  starter.photoBoothTemplate = editable_booth();

  auto& renderer = Object::create("RenderNeedTexture").add<PhotoBooth::RenderNeedTexture>();
  renderer.PhotoBoothTemplate = booth_for_renders();
  renderer._StartPhotoBooth = starter;
}

}  // namespace Zandory
