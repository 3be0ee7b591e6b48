#include "app/scenes/scenes.h"
#include "shell/async_loading_scene.h"
#include "shell/home.h"

namespace Zandory {

void loading_scene() {
  Object::create("Home").add<Home>();

  Object& loading = Object::create("Loading");
  loading.add<asyncLoadingScene>().LoaddingImage = loading.create_child("Spinner");
}

}  // namespace Zandory
