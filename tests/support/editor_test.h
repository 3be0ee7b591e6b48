#pragma once

#include <chrono>

#include "avatar/character.h"
#include "editor/catalogue/item_widgets.h"
#include "platform/storage/settings.h"
#include "support/host_test.h"

namespace Zandory {

/// The editor's scenes, driven by touches on what they show.
class EditorTest : public HostTest {
 protected:
  /// What is on show under that name, or at a path of names from there. Throws when nothing is.
  static Object& shown(std::string_view path) { return *find(path); }
  static bool is_shown(std::string_view path) { return static_cast<bool>(find(path)); }

  void tap(std::string_view path) {
    const Vec2 middle = shown(path).get<Panel>()->center_on_screen();
    phone->tap({middle.x, middle.y});
    phone->frames(3);
  }

  /// Runs frames, in which no time passes, for what only the network can bring.
  [[nodiscard]] bool until(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < limit) phone->frame(0);
    return done();
  }

  /// Waits for an item of the page and for its icon.
  [[nodiscard]] bool listed(const std::string& item) {
    return until([&] { return is_shown(item) && !is_shown(item + "/Waiting"); });
  }

  [[nodiscard]] bool download_and_wear(const std::string& item) {
    if (!listed(item)) return false;
    tap(item);
    if (!until([&] { return !is_shown(item + "/Download"); })) return false;
    tap(item);
    return shown(item).get<Toggle>()->on();
  }

  [[nodiscard]] testing::AssertionResult open_editor(const std::string& load_param = "") {
    if (!phone) start();
    phone->send("Home", "SetLoadParam", load_param);
    return open("Character Setup", "_loadSceneAssetsComplete");
  }

  void set_online(bool online) {
    zandory_device_state(ZANDORY_NETWORK, online ? 1 : 0);
    phone->frame();
  }

  /// The calls since this was last asked, without the host's queries.
  std::vector<std::string> new_reports() {
    std::vector<std::string> calls = new_calls();
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("_get"); });
    return calls;
  }

 private:
  static Ref<Object> find(std::string_view path) {
    const std::size_t slash = path.find('/');
    Ref<Object> object = Object::find(path.substr(0, slash));
    if (object && slash != path.npos) object = object->child(path.substr(slash + 1));
    return object && object->active_in_scene() ? object : nullptr;
  }
};

}  // namespace Zandory
