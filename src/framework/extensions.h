#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/object.h"

namespace Zandory::OrvelExtensions {

/// A component class as a value: `component_type<Camera>`.
using ComponentType = Component& (*)(Object&);

template <class T>
T& GetOrAddComponent(Object& object) {
  const Ref<T> present = object.get<T>();
  return present ? *present : object.add<T>();
}

template <class T>
Component& component_type(Object& object) {
  return GetOrAddComponent<T>(object);
}

inline Component& GetOrAddComponent(Object& object, ComponentType type) { return type(object); }

/// The `T` of a new child of that name.
template <class T>
T& GetOrAddComponent(Object& object, std::string displayName) {
  return object.create_child(std::move(displayName)).add<T>();
}

/// Gives the first material of every active renderer the engine's own shader of the same name.
void UpdateMeshRenders(Object& object);

/// Sets the layer of the object and its active descendants.
inline void SetObjectLayer(const Ref<Object>& object, Layer layer) {
  if (object) object->walk(Search::active, [=](Object& below) { below.layer = layer; });
}

/// The `T` of the descendant at `childPath`, or of `tf` itself for an empty path. `T` may be `Object`.
template <class T>
Ref<T> FindComponent(Object& tf, std::string_view childPath) {
  const Ref<Object> found = childPath.empty() ? tf : tf.child(childPath);
  if (!found) {
    log_error("find child transform path is error => {0}", childPath);
    return nullptr;
  }
  if constexpr (std::is_same_v<T, Object>) {
    return found;
  } else {
    return found->get<T>();
  }
}

}  // namespace Zandory::OrvelExtensions

/// For maps that may be absent.
namespace Zandory::SystemExtensions {

/// Removes the key's entry and adds the new one; false for an absent map.
template <class Map>
bool Replace(Map* dic, const typename Map::key_type& key, typename Map::mapped_type value) {
  if (!dic) return false;
  dic->erase(key);
  dic->emplace(key, std::move(value));
  return true;
}

/// "a-1 | b-2 | "
template <class Map>
std::string MapToString(const Map* dic) {
  std::string text;
  if (!dic) return text;
  for (const auto& [key, value] : *dic) text += fmt::format("{}-{} | ", key, value);
  return text;
}

/// The value under the key, or its type's default.
template <class Map>
typename Map::mapped_type GetMapValue(const Map* dic, const typename Map::key_type& key) {
  return dic && dic->count(key) > 0 ? dic->at(key) : typename Map::mapped_type{};
}

}  // namespace Zandory::SystemExtensions
