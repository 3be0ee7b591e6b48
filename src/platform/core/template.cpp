/*
 * Turns a build function into objects by running it on a fresh root inside `World::build`, so that
 * components wake only once it is complete.
 */
#include "platform/core/template.h"

#include "platform/core/world.h"

namespace Zandory {

Template::Template(std::string name, Build build) : build_(std::move(build)) { this->name = std::move(name); }

Object& Template::instantiate(const Ref<Object>& parent) const { return build_instance(parent, true); }

Template::Sample Template::sample() const {
  return {&build_instance(nullptr, false), [](Object* instance) { instance->destroy_now(); }};
}

Object& Template::build_instance(const Ref<Object>& parent, bool active) const {
  Object& root = parent ? parent->create_child(name) : Object::create(name);
  try {
    world().build([&] {
      build_(root);
      // Must happen within the build, before its end can wake the components.
      if (!active) root.set_active(false);
    });
  } catch (...) {
    root.destroy_now();
    throw;
  }
  return root;
}

}  // namespace Zandory
