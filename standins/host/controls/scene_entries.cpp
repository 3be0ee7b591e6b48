/*
 * Maps scene names to factories that build the controls for a scene. Several names may share one
 * factory: both editor scenes use the same one, as do the six AR scenes. The plain controls kept
 * here serve a scene that merely has to load.
 */
#include "controls/scene_entries.h"

namespace Zandory::Host {
namespace {

struct PlainControls final : Controls {
  using Controls::Controls;

  // The 30 frames start after the load report, so they show the loaded scene and not its loading.
  void show_off() override {
    expect("_loadSceneComplete");
    phone.frames(30);
  }
};

}  // namespace

std::unique_ptr<Controls> plain_controls(Phone& phone, std::string scene) {
  return std::make_unique<PlainControls>(phone, std::move(scene));
}

std::span<const SceneEntry> scene_entries() {
  // Static storage is required, as the returned span points into this array and owns nothing.
  static constexpr SceneEntry entries[] = {
    {"Avatar Setup", avatar_setup_controls},

    {"Face Avatar", face_avatar_controls},
    {"Photo Avatar", photo_avatar_controls},

    {"Photo Booth", photo_booth_controls},

    {"FriendGreet", friend_greet_controls},

    {"Sex Selection", editor_controls},
    {"Character Setup", editor_controls},
    {"Profile", profile_controls},

    {"AR Kundan Single", ar_controls},
    {"ARCameraSingle", ar_controls},
    {"AR Kudan Double", ar_controls},
    {"ARCameraDouble", ar_controls},
    {"Test AR Single", ar_controls},
    {"Test AR Multiple", ar_controls},

    {"Home", plain_controls},

#if ZANDORY_DEVELOPER
    {"Tracking Demo", developer_controls},
    {"Tracking Demo Multiple", developer_controls},
    {"Tracking Demo Simple", developer_controls},
    {"Tracker Items", developer_controls},
    {"Camera Only", developer_controls},
    {"Debug", developer_controls},
#endif
  };
  return entries;
}

}  // namespace Zandory::Host
