#include "app/scenes/scenes.h"
#include "assets/bundle_cache.h"
#include "shell/async_loading_scene.h"
#include "shell/home.h"

namespace Zandory {

void loading_scene() {
  Home& home = Object::create("Home").add<Home>();

  auto& bundles = Object::create("Bundles").add<QFrame::ResourceManager>();
  bundles.permanent = true;
  home.release_bundles.connect(bundles, [&bundles] { bundles.Clear(true); });

  Object& loading = Object::create("Loading");
  loading.add<asyncLoadingScene>().LoaddingImage = loading.create_child("Spinner");
}

}  // namespace Zandory
