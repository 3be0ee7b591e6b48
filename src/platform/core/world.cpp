/*
 * Drives the life of components and objects. Those enrolled during a build are held back until the
 * outermost build ends, then woken, started and updated. Destruction empties their slots in
 * `components_`, and `finish_destruction` later frees the memory and removes the slots.
 */
#include "platform/core/world.h"

#include "platform/core/text.h"

namespace Zandory {

void World::build(const std::function<void()>& construct) {
  // Builds can nest, so a failed one drops only the newcomers enrolled since it began.
  const std::size_t earlier = newcomers_.size();
  ++builds_in_progress_;
  try {
    construct();
  } catch (...) {
    --builds_in_progress_;
    newcomers_.resize(earlier);  // What was only half built never wakes.
    throw;
  }
  --builds_in_progress_;
  wake_newcomers();
}

void World::deliver(std::string_view object, std::string_view operation, std::optional<std::string_view> text) {
  const auto refuse = [&](std::string_view reason) {
    log_fault("Message \"{}\" to \"{}\" was not delivered: {}", operation, object, reason);
  };
  if (text && !is_utf8(*text)) return refuse("its text is not UTF-8");
  const Ref<Object> receiver = Object::find(object);
  if (!receiver) return refuse("the scene has no such object");

  // Handlers are gathered before one is called, so a refusal runs none of them, and a handler may
  // change the object's components.
  std::vector<Callback<const std::string&>> handlers;
  for (const auto& component : receiver->components_) {
    for (const Component::Message& message : component->messages_) {
      if (message.operation != operation) continue;
      if (message.takes_text && !text) return refuse("it needs a text");
      handlers.emplace_back(*component, [&, handler = message.handler](const std::string& argument) {
        guarded(fmt::format("Message \"{}\" to \"{}\"", operation, object), [&] { handler(argument); });
      });
    }
  }
  if (handlers.empty()) return refuse("the object has no such operation");
  for (const auto& handler : handlers) handler(std::string(text.value_or("")));
}

void World::start_components() {
  // By index: components that a `start` adds get theirs in the same pass.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i].get();
    if (!component || component->started_ || !takes_part(*component)) continue;
    // Set before the call, so that a pass begun from within `start` would skip this component.
    component->started_ = true;
    component->call(&Component::start);
  }
}

void World::update_components() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Null when the component was destroyed earlier; its slot stays until `finish_destruction`,
    // which keeps the indexes of a running pass valid.
    Component* component = components_[i].get();
    if (component && component->started_ && takes_part(*component)) component->call(&Component::update);
  }
}

void World::finish_destruction() {
  // Repeats because destroying the contents of one list can add to another.
  while (!doomed_.empty() || !dead_components_.empty() || !dead_objects_.empty()) {
    for (const Ref<Object>& object : std::exchange(doomed_, {})) {
      // Destroying an earlier object in the list may have taken this one with it.
      if (object) object->destroy_now();
    }
    // Moved out first, since a destructor may destroy something more.
    std::exchange(dead_components_, {}).clear();
    std::exchange(dead_objects_, {}).clear();
  }
  std::erase(components_, nullptr);
}

void World::destroy_scene() { destroy_roots(false); }

void World::destroy_everything() {
  // The scene first, while the objects it relies on are there; its components may create objects as they go.
  destroy_scene();
  while (!roots_.empty()) destroy_roots(true);
  finish_destruction();
}

int World::object_count() const {
  int count = 0;
  for (const auto& root : roots_) root->walk(Search::all, [&](const Object&) { ++count; });
  return count;
}

bool World::in_scene(const Component& component) {
  return component.object().active_in_scene() && !component.object().doomed();
}

void World::enrol(Component& component) {
  components_.emplace_back(component);
  newcomers_.emplace_back(component);
  wake_newcomers();
}

void World::wake_newcomers() {
  if (builds_in_progress_ > 0) return;
  const std::vector<Ref<Component>> newcomers = std::exchange(newcomers_, {});
  // All are released before the first is refreshed, so that whatever one refresh sets off finds
  // none of the others still held back.
  for (const Ref<Component>& component : newcomers) {
    if (component) component->held_back_ = false;
  }
  for (const Ref<Component>& component : newcomers) {
    if (component) component->refresh();
  }
}

void World::destroy_roots(bool kept_too) {
  // Works on a copy, since destroying a root can change `roots_`. Roots created meanwhile are not
  // in it, which is why `destroy_everything` loops.
  std::vector<Ref<Object>> leaving;
  for (const auto& root : roots_) {
    if (kept_too || !root->kept_) leaving.emplace_back(*root);
  }
  for (const Ref<Object>& root : leaving) {
    if (root) root->destroy_now();
  }
}

}  // namespace Zandory
