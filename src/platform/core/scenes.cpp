/*
 * Swaps the current scene for another by name, either at once or through a pending load that
 * `continue_load` finishes by calling `load`.
 */
#include "platform/core/scenes.h"

#include "platform/core/world.h"

namespace Zandory {

void Scenes::add(std::string name, Scene scene) { scenes_.insert_or_assign(std::move(name), std::move(scene)); }

std::vector<std::string> Scenes::names() const {
  std::vector<std::string> all;
  for (const auto& [name, scene] : scenes_) all.push_back(name);
  return all;
}

void Scenes::load(const std::string& name) {
  if (!check(name)) return;
  // From here on the map's own key is used, as `name` may refer to a string that dies with the old
  // scene.
  const auto& [own_name, scene] = *scenes_.find(name);
  world().destroy_scene();
  active_ = own_name;
  try {
    world().build(scene);
  } catch (...) {
    report_failure(fmt::format("Loading scene \"{}\"", own_name), std::current_exception());
    world().destroy_scene();
    active_.clear();
    return;
  }
  loaded.raise(own_name);
}

std::shared_ptr<SceneLoad> Scenes::begin_load(const std::string& name) {
  if (!check(name)) return nullptr;
  return pending_ = std::make_shared<SceneLoad>(SceneLoad{name});
}

void Scenes::continue_load() {
  if (!pending_) return;
  pending_->progress = SceneLoad::ready;
  if (!pending_->allow_activation) return;
  // Cleared before loading, so that a `begin_load` made by the new scene or a listener of `loaded`
  // stays pending.
  const std::shared_ptr<SceneLoad> finished = std::exchange(pending_, nullptr);
  finished->progress = 1;
  load(finished->name);
}

bool Scenes::check(const std::string& name) const {
  if (!has(name)) log_fault("There is no scene named \"{}\"", name);
  return has(name);
}

}  // namespace Zandory
