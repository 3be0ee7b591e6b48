/*
 * Keeps the tree of objects, in which a living object is owned by one list, its parent's or the
 * world's roots. Moving or destroying an object takes it out of that list, and a destroyed one is
 * handed to the world, so its memory outlasts the call. Loops that run component hooks go over a
 * list of references collected beforehand, because a hook may change the tree.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/world.h"

namespace Zandory {
namespace {

template <class T>
std::unique_ptr<T> take(std::vector<std::unique_ptr<T>>& list, const T& element) {
  // The element must be in the list, since the result is used without a check; the others keep
  // their order.
  const auto place = std::ranges::find(list, &element, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

Object& Object::create(std::string name) {
  return *world().roots_.emplace_back(std::unique_ptr<Object>(new Object(std::move(name))));
}

Ref<Object> Object::find(std::string_view name) {
  Ref<Object> found;
  for (const auto& root : world().roots_) {
    if (found || !root->active_) continue;
    root->walk(Search::active, [&](Object& object) {
      // The callback cannot end the walk, so testing found is what keeps the first match.
      if (!found && !object.doomed_ && object.name == name) found = object;
    });
  }
  return found;
}

Object& Object::create_child(std::string name) {
  if (!alive()) throw MissingReference();
  Object& child = create(std::move(name));
  child.layer = layer;
  child.set_parent(this);
  return child;
}

void Object::set_parent(const Ref<Object>& parent) {
  if (!alive()) return;
  // The climb starts at the new parent itself and comes before any change, so a refused move
  // leaves the tree as it was.
  for (const Object* above = parent.get(); above; above = above->parent_) {
    if (above == this) throw std::logic_error(fmt::format("\"{}\" cannot be put below itself", name));
  }
  const bool was_active = active_in_scene();
  // The list comes from parent_, so the object must leave the old one before parent_ changes.
  // Setting the same parent again moves it to the last place.
  std::unique_ptr<Object> self = take(siblings(), *this);
  parent_ = parent.get();
  siblings().push_back(std::move(self));
  if (active_in_scene() != was_active) refresh_components();
}

std::vector<Ref<Object>> Object::children() const {
  std::vector<Ref<Object>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

Ref<Object> Object::child(int index) const {
  return index >= 0 && index < child_count() ? children_[index].get() : nullptr;
}

Ref<Object> Object::child(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    // Only the first child of that name is followed: for "a/b" with two children "a", a "b" below
    // the second is not found.
    return slash == path.npos ? Ref<Object>(*child) : child->child(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<Object> Object::descendant(std::string_view name, Search search) {
  if (this->name == name) return this;
  for (const auto& child : children_) {
    if (search == Search::active && !child->active_) continue;
    if (Ref<Object> found = child->descendant(name, search)) return found;
  }
  return nullptr;
}

bool Object::active_in_scene() const { return active_ && (!parent_ || parent_->active_in_scene()); }

void Object::set_active(bool active) {
  // Below an inactive ancestor the flag changes, but no component becomes active by it.
  if (std::exchange(active_, active) != active) refresh_components();
}

void Object::destroy() {
  // This only marks and queues the whole subtree; no hook runs here.
  walk(Search::all, [](Object& object) {
    object.doomed_ = true;
    world().doomed_.emplace_back(object);
  });
}

void Object::destroy_now() {
  // A hook called below may destroy this object again, and the flag makes that inner call return
  // at once.
  if (std::exchange(destroying_, true) || !alive()) return;
  walk(Search::all, [](Object& object) { object.doomed_ = true; });

  // Every component says goodbye while its neighbours can still be reached.
  for (const Ref<Component>& component : all_below<Component>(Search::all)) {
    if (component) component->shut_down();
  }
  if (!alive()) return;  // One of them destroyed an ancestor.

  // Collected anew, since the hooks may have added or removed components.
  const std::vector<Ref<Component>> components = all_below<Component>(Search::all);
  walk(Search::all, [](Object& object) { object.retire(); });
  // This must come before parent_ is cleared, or the object would be sought among the roots.
  world().dead_objects_.push_back(take(siblings(), *this));
  parent_ = nullptr;
  for (const Ref<Component>& component : components) {
    if (component) component->expire();
  }
}

Component& Object::attach(std::unique_ptr<Component> component) {
  if (!alive()) throw MissingReference();
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  world().enrol(attached);
  return attached;
}

void Object::release(Component& component) { world().dead_components_.push_back(take(components_, component)); }

void Object::refresh_components() {
  for (const Ref<Component>& component : all_below<Component>(Search::all)) {
    if (component) component->refresh();
  }
}

Object::List& Object::siblings() const { return parent_ ? parent_->children_ : world().roots_; }

}  // namespace Zandory
