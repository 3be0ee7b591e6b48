#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/global.h"
#include "platform/core/object.h"

namespace Zandory {

/// Owns every object, and takes their components through the frame in the order they were added.
class World {
 public:
  /// Runs `construct`, and only then wakes the components it has added, so they find their fields and neighbours set.
  void build(const std::function<void()>& construct);

  /// The components that are a `T` and take part in this frame.
  template <class T>
  std::vector<Ref<T>> active() const {
    return select<T>(takes_part);
  }

  /// The first `T`, enabled or not, on an object that is active in the scene.
  template <class T>
  Ref<T> find() const {
    const std::vector<Ref<T>> found = select<T>(in_scene);
    return found.empty() ? nullptr : found.front();
  }

  /// Delivers a host message to the components of the first active object of that name that offer the operation. One
  /// that cannot be delivered is logged as a fault.
  void deliver(std::string_view object, std::string_view operation, std::optional<std::string_view> text);

  void start_components();
  void update_components();
  /// Destroys what was marked for the end of the frame, and frees everything destroyed during it.
  void finish_destruction();

  /// Destroys every top-level object but those kept across scenes.
  void destroy_scene();
  void destroy_everything();

  int object_count() const;

 private:
  friend class Object;

  static bool takes_part(const Component& component) { return component.active() && !component.object().doomed(); }
  static bool in_scene(const Component& component);

  template <class T>
  std::vector<Ref<T>> select(bool (*wanted)(const Component&)) const {
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : components_) {
      if (!component || !wanted(*component)) continue;
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    return found;
  }

  void enrol(Component& component);
  void wake_newcomers();
  void destroy_roots(bool kept_too);

  Object::List roots_;
  std::vector<Ref<Component>> components_;
  std::vector<Ref<Component>> newcomers_;
  int builds_in_progress_ = 0;

  std::vector<Ref<Object>> doomed_;
  Object::List dead_objects_;
  std::vector<std::unique_ptr<Component>> dead_components_;
};

inline World& world() { return global<World>(); }

}  // namespace Zandory
