#pragma once

#include <string_view>

#include "platform/core/object.h"

// For the references that a scene may have left unset.
namespace Zandory::UI {

/// Logs an error unless the reference is set, and says whether it is.
bool require(const auto& reference, std::string_view what) {
  if (!reference) log_error("{} is missing!", what);
  return static_cast<bool>(reference);
}

inline void show(const Ref<Object>& object, bool shown) {
  if (object) object->set_active(shown);
}

/// Switches the component's whole object.
template <std::derived_from<Component> T>
void show(const Ref<T>& component, bool shown) {
  if (component) component->object().set_active(shown);
}

}  // namespace Zandory::UI
