/*
 * Reuses template instances through two tables: one remembers which template each spawned
 * component came from, the other holds the free components of each template. A spawn tries the
 * free list before it instantiates, and recycling uses the first table to find the right free
 * list. A component stays in the first table while it is free, so it can be recycled again after
 * its next spawn.
 */
#include "framework/object_pool.h"

#include <algorithm>

namespace Zandory::CommonUtils {

void ObjectPool::Recycle(const Ref<Component>& obj) {
  if (!obj) return;
  const auto spawned = std::ranges::find(mTemplateLookup, obj, &Spawned::component);
  if (spawned == mTemplateLookup.end()) {
    log_warning("This object is not spawned by ObjectPool, destroy immediately");
    return obj->object().destroy();
  }
  std::vector<Ref<Component>>& free = mObjectLookup[spawned->source];
  // A second recycle of the same component must not list it twice, or two later spawns would hand
  // out one object.
  if (std::ranges::count(free, obj) == 0) free.push_back(obj);
  Object& recycled = obj->object();
  recycled.set_active(false);
  recycled.set_parent(object());
}

void ObjectPool::Clear() {
  // The table is emptied before anything is destroyed. Components still in use lose their entry
  // too, so recycling one later destroys it with the warning.
  for (const auto& [source, free] : std::exchange(mObjectLookup, {})) {
    for (const Ref<Component>& component : free) {
      if (component) component->object().destroy();
    }
  }
  mTemplateLookup.clear();
}

Ref<Component> ObjectPool::spawn(const std::shared_ptr<Template>& source, Kind kind, Vec3 position, Vec3 euler) {
  Ref<Component> component = take_free(source, kind);
  if (!component) component = make(source, kind);
  if (!component) return nullptr;
  component->transform().set_position(position);
  component->transform().set_rotation(from_euler(euler));
  return component;
}

Ref<Component> ObjectPool::take_free(const std::shared_ptr<Template>& source, Kind kind) {
  std::vector<Ref<Component>>& free = mObjectLookup[source];
  // Pooled objects may have been destroyed elsewhere; their references now equal null and are
  // dropped before the front is used.
  std::erase(free, nullptr);
  if (free.empty()) return nullptr;

  // Has to be a copy: the erase below would invalidate a reference into the vector.
  const Ref<Component> first = free.front();
  if (!kind.matches(*first)) {
    log_error("Pooled object {} is not a {}", first->object().name, type_name(kind.type));
    return nullptr;
  }
  free.erase(free.begin());
  first->object().set_parent(nullptr);
  first->object().set_active(true);
  return first;
}

Ref<Component> ObjectPool::make(const std::shared_ptr<Template>& source, Kind kind) {
  if (!source) {
    log_error("The template for a {} is missing!", type_name(kind.type));
    return nullptr;
  }
  Object& copy = source->instantiate();
  for (const Ref<Component>& component : copy.all_below<Component>()) {
    // Components on child objects are skipped, as recycling switches off and moves the object that
    // owns the component, which must be the root of the copy.
    if (&component->object() != &copy || !kind.matches(*component)) continue;
    // Dropping entries of destroyed components on each addition keeps the table from growing
    // without end.
    std::erase_if(mTemplateLookup, [](const Spawned& spawned) { return !spawned.component; });
    mTemplateLookup.push_back({component, source});
    return component;
  }
  log_error("Template {} has no {}", source->name, type_name(kind.type));
  return nullptr;
}

}  // namespace Zandory::CommonUtils
