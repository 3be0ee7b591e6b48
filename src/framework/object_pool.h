#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/template.h"

namespace Zandory::CommonUtils {

/// Hands out instances of templates, and takes them back to hand out again.
class ObjectPool final : public QFrame::MonoSingleton<ObjectPool> {
 public:
  /// The `T` of a recycled or new instance: active, at the top of the scene, and placed as given. Empty, with an error
  /// logged, when there is no template or it has no `T`.
  template <class T>
  Ref<T> Spawn(const std::shared_ptr<Template>& source, Vec3 position = Vec3(0), Vec3 eularAngles = Vec3(0)) {
    const Kind kind{typeid(T), [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; }};
    return dynamic_cast<T*>(spawn(source, kind, position, eularAngles).get());
  }

  /// Switches a spawned component's object off and keeps it. Anything else is destroyed, with a warning.
  void Recycle(const Ref<Component>& obj);

  /// Destroys what is free and forgets what is in use.
  void Clear();

 private:
  struct Kind {
    const std::type_info& type;
    bool (*matches)(Component&);
  };

  struct Spawned {
    Ref<Component> component;
    std::shared_ptr<Template> source;
  };

  Ref<Component> spawn(const std::shared_ptr<Template>& source, Kind kind, Vec3 position, Vec3 euler);
  Ref<Component> take_free(const std::shared_ptr<Template>& source, Kind kind);
  Ref<Component> make(const std::shared_ptr<Template>& source, Kind kind);

  std::vector<Spawned> mTemplateLookup;
  std::map<std::shared_ptr<Template>, std::vector<Ref<Component>>> mObjectLookup;
};

}  // namespace Zandory::CommonUtils
