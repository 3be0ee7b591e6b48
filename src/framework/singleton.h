#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/text.h"
#include "platform/core/world.h"

// Bases for classes with a single instance. Main thread only.
namespace Zandory::QFrame {

/// A component of which one is in use at a time: the first to wake. It lasts as long as its scene unless `permanent`.
template <class T>
class MonoSingleton : public Component {
 public:
  /// The one in use, else one found in the scene, else a new one on an object named "[T]".
  static T& instance() {
    Ref<T>& cached = global<Slot>()._instance;
    if (!cached) cached = world().find<T>();
    if constexpr (!std::is_abstract_v<T>) {
      if (!cached) cached = Object::create("[" + type_name(typeid(T)) + "]").template add<T>();
    }
    return *cached;
  }

  /// Whether this is a later copy, which has marked its whole object for destruction.
  bool IsDestroy() const { return m_IsDestroy; }

  bool permanent = false;

 protected:
  /// An override calls this first.
  void awake() override {
    if (permanent) object().keep_across_scenes();
    Ref<T>& cached = global<Slot>()._instance;
    if (!cached) cached = static_cast<T*>(this);
    m_IsDestroy = cached.get() != this;
    if (m_IsDestroy) object().destroy();
  }

 private:
  struct Slot {
    Ref<T> _instance;
  };

  bool m_IsDestroy = false;
};

/// A plain object made on first use. A `T` that hides its constructor befriends this class.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    std::unique_ptr<T>& instance = global<Slot>().m_Instance;
    if (!instance) instance.reset(new T);
    return *instance;
  }

  /// The next `Instance` is a new one.
  static void Destroy() { global<Slot>().m_Instance.reset(); }

 protected:
  Singleton() = default;

 private:
  struct Slot {
    std::unique_ptr<T> m_Instance;
  };
};

}  // namespace Zandory::QFrame

namespace Zandory::CommonUtils {

/// A plain object made on first use and kept until the engine stops.
template <class T>
class Singleton {
 public:
  static T& instance() { return global<T>(); }
};

}  // namespace Zandory::CommonUtils
