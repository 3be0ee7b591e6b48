#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/layer.h"
#include "platform/core/transform.h"

namespace Zandory {

/// Whether a search also looks at objects that are switched off.
enum class Search { active, all };

/// A named place in the scene with components and children. The scene owns it; everything else holds a `Ref`.
class Object final : public Tracked {
 public:
  /// A new object at the top of the scene.
  static Object& create(std::string name);
  /// The first object of that name that is active in the scene.
  static Ref<Object> find(std::string_view name);

  /// A new last child, on this object's layer.
  Object& create_child(std::string name);

  std::string name;
  Transform transform{*this};
  Layer layer = Layer::standard;

  Ref<Object> parent() const { return parent_; }
  /// Makes this the last child of `parent`, or a top-level object, keeping its local placement.
  void set_parent(const Ref<Object>& parent);
  std::vector<Ref<Object>> children() const;
  int child_count() const { return static_cast<int>(children_.size()); }
  /// Empty when there is no such child.
  Ref<Object> child(int index) const;
  /// The descendant at a path of names such as "TopView/BtnClose", active or not.
  Ref<Object> child(std::string_view path) const;
  /// The first object of that name among this one and all below it.
  Ref<Object> descendant(std::string_view name, Search search = Search::all);

  /// Calls `visit(Object&)` for this object and those below it, parents first. It must not change the hierarchy.
  template <class Visit>
  void walk(Search search, Visit&& visit) {
    visit(*this);
    for (const auto& child : children_) {
      if (search == Search::all || child->active_) child->walk(search, visit);
    }
  }

  /// The object's own switch.
  bool active() const { return active_; }
  /// Switched on, like all its ancestors.
  bool active_in_scene() const;
  void set_active(bool active);

  /// Lets a top-level object, and all below it, outlive scene loads.
  void keep_across_scenes() { kept_ = true; }

  /// Destroys the object and all below it at the end of the frame. Until then `Ref`s to it hold and its routines go
  /// on, but it is no longer found, updated or drawn.
  void destroy();
  /// Destroys it at once. The memory lasts to the end of the frame, so the caller may be one of its components.
  void destroy_now();
  bool doomed() const { return doomed_; }

  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component of this object that is a `T`.
  template <class T>
  Ref<T> get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Calls `visit(T&)` for each component of this object that is a `T`. It must not add or remove any.
  template <class T, class Visit>
  void each(Visit&& visit) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) visit(*match);
    }
  }

  /// Every `T` on this object and below it, parents first.
  template <class T>
  std::vector<Ref<T>> all_below(Search search = Search::active) {
    std::vector<Ref<T>> found;
    walk(search, [&](const Object& object) { object.each<T>([&](T& match) { found.emplace_back(match); }); });
    return found;
  }

  template <class T>
  Ref<T> first_below(Search search = Search::active) {
    const std::vector<Ref<T>> found = all_below<T>(search);
    return found.empty() ? nullptr : found.front();
  }

  /// The `T` on this object or on the nearest ancestor that has one.
  template <class T>
  Ref<T> first_above() const {
    const Ref<T> own = get<T>();
    return own || !parent_ ? own : parent_->first_above<T>();
  }

 private:
  friend class Component;
  friend class Transform;
  friend class World;

  using List = std::vector<std::unique_ptr<Object>>;

  explicit Object(std::string name) : name(std::move(name)) {}

  Component& attach(std::unique_ptr<Component> component);
  void release(Component& component);
  void refresh_components();
  List& siblings() const;

  Object* parent_ = nullptr;
  List children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool kept_ = false;
  bool doomed_ = false;
  bool destroying_ = false;
};

}  // namespace Zandory
