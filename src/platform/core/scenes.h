#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/global.h"
#include "platform/core/signal.h"

namespace Zandory {

/// A scene is the function that creates its objects.
using Scene = std::function<void()>;

/// A load that is under way.
struct SceneLoad {
  /// Where `progress` stays while `allow_activation` is off.
  static constexpr float ready = 0.9f;

  std::string name;
  float progress = 0;
  bool allow_activation = true;
};

/// The scenes by name. Loading one destroys every object not kept across scenes, builds the new ones, wakes their
/// components and raises `loaded`; they start after that. An unknown name is logged as a fault and changes nothing.
class Scenes {
 public:
  void add(std::string name, Scene scene);
  std::vector<std::string> names() const;
  bool has(std::string_view name) const { return scenes_.contains(name); }

  /// The scene loaded last; "" before the first.
  const std::string& active() const { return active_; }

  void load(const std::string& name);
  /// Loads at the beginning of the next frame, in place of any load still under way. Null for an unknown name.
  std::shared_ptr<SceneLoad> begin_load(const std::string& name);
  void continue_load();

  Signal<const std::string&> loaded;

 private:
  bool check(const std::string& name) const;

  std::map<std::string, Scene, std::less<>> scenes_;
  std::string active_;
  std::shared_ptr<SceneLoad> pending_;
};

inline Scenes& scenes() { return global<Scenes>(); }

}  // namespace Zandory
