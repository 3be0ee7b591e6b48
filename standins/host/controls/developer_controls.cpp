/*
 * Covers the scenes with buttons of their own, adding a row of effect buttons for "Debug" alone.
 * For a picture it waits for the call that fits the scene, and taps through "Tracker Items"
 * besides.
 */
#include "controls/scene_entries.h"
#include "controls/widgets.h"

namespace Zandory::Host {
namespace {

/// These scenes bring their own buttons, so the host has little to add.
class DeveloperControls final : public Controls {
 public:
  using Controls::Controls;

  void draw() override {
    if (scene != "Debug") return ImGui::TextWrapped("The controls are on the screen.");
    for (const auto& [caption, key] : {std::pair("Bloom", 'f'), {"Comic", 'g'}, {"Palette", 'h'}, {"None", 'c'}}) {
      // The first button starts the row, and the others join it.
      if (key != 'f') ImGui::SameLine();
      if (!ImGui::Button(caption)) continue;
      zandory_key(key, true);
      zandory_key(key, false);
    }
  }

  void show_off() override {
    expect(scene == "Debug" ? "_orvelShowCurrentSceneSuccess" : "_loadSceneComplete");
    phone.frames(60);
    if (scene != "Tracker Items") return;
    for (const Point place : {Point{132, 98}, {540, 360}, {336, 98}, {744, 250}, {540, 98}}) {
      // The places are for a screen 1080 wide, and both coordinates scale by the width: at 540,
      // (132, 98) becomes (66, 49).
      const float scale = static_cast<float>(phone.options.width) / 1080;
      phone.tap({place.x * scale, place.y * scale});
      phone.frames(5);
    }
  }
};

}  // namespace

std::unique_ptr<Controls> developer_controls(Phone& phone, std::string scene) {
  return std::make_unique<DeveloperControls>(phone, std::move(scene));
}

}  // namespace Zandory::Host
