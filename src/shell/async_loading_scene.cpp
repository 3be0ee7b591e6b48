#include "shell/async_loading_scene.h"

#include <cmath>

#include "platform/core/clock.h"
#include "shell/home.h"

namespace Zandory {

Routine asyncLoadingScene::load_with_progress(std::string scene) {
  op = scenes().begin_load(scene);
  if (!op) co_return;
  op->allow_activation = false;
  while (op->progress < SceneLoad::ready || displayProgress < std::lround(op->progress * 100)) {
    if (displayProgress < std::lround(op->progress * 100)) ++displayProgress;
    loadText(fmt::format("{}%载入中......", displayProgress));
    co_await next_frame();
  }
  op->allow_activation = true;
}

void asyncLoadingScene::start() {
  // A host may ask for the loading scene itself, which would otherwise load itself without end.
  const std::string& wanted = Home::instance().currentScene;
  if (wanted != scenes().active()) scenes().load(wanted);
}

void asyncLoadingScene::update() {
  if (LoaddingImage) LoaddingImage->transform.rotate({0, 0, -10 * engine_clock().delta()});
}

}  // namespace Zandory
