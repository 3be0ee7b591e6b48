#include "app/camera_stage.h"
#include "app/scenes/scenes.h"
#include "app/ui_kit.h"

namespace Zandory {

// The engine rests here while the app shows its own pages.
void home_scene() {
  Object::create("Main Camera").add<Camera>().background = Theme::sky;
  add_posed_renderer();
}

}  // namespace Zandory
