/*
 * Draws the host's controls and keeps them in step with the engine. A scene changes in two ways: a
 * click in `draw_scenes` builds new controls and opens them, while `hear` follows a scene that the
 * engine has loaded already and so does not open it again.
 */
#include "window/panel.h"

#include <imgui.h>

#include <algorithm>

namespace Zandory::Host {
namespace {

constexpr std::size_t calls_shown = 200;

}  // namespace

Panel::Panel(Phone& phone) : phone_(phone), scene_(scene_entries().front().name) {
  controls_ = scene_entries().front().make(phone, scene_);
  controls_->open();
}

void Panel::hear(const Call& call) {
  // A download reports its progress at every step: only the latest report stays, so that the rest is not pushed out.
  const bool progress = call.function == "_orvelDownloadProcess" && last_call_ == call.function;
  // The front entry is the previous report, because `last_call_` says that nothing came between.
  if (progress) recent_calls_.front() = call.to_string();
  if (!progress && (recent_calls_.empty() || recent_calls_.front() != call.to_string()))
    recent_calls_.push_front(call.to_string());
  // At most one entry is added per call, so removing one is enough.
  if (recent_calls_.size() > calls_shown) recent_calls_.pop_back();
  last_call_ = call.function;

  // The engine also moves from one scene to another by itself.
  if (call.function == "_loadSceneComplete" && call.text() != scene_) {
    const auto entry = std::ranges::find(scene_entries(), call.text(), &SceneEntry::name);
    // A scene without an entry leaves the present controls in place.
    if (entry != scene_entries().end()) controls_ = entry->make(phone_, scene_ = entry->name);
  }
  // After the switch, so that the new controls hear of their own scene's loading.
  controls_->hear(call);
  if (call.function == "_wantToBack") phone_.send("Home", "LoadScene", "Home");
}

void Panel::draw() {
  draw_scenes();
  // The position in the list is sent as the state, so the order of the names matters.
  if (ImGui::Combo("Network", &network_, "None\0Wi-Fi\0Mobile data\0")) zandory_device_state(ZANDORY_NETWORK, network_);
  ImGui::Separator();
  // Keeps widgets with the same label in different scenes apart.
  ImGui::PushID(scene_.c_str());
  controls_->draw();
  ImGui::PopID();
  ImGui::Separator();
  ImGui::TextDisabled("%.0f frames a second. Ctrl-drag is two fingers.", ImGui::GetIO().Framerate);
  draw_calls();
}

void Panel::draw_scenes() {
  if (!ImGui::BeginTable("Scenes", 2)) return;
  for (const SceneEntry& entry : scene_entries()) {
    ImGui::TableNextColumn();
    if (!ImGui::Selectable(entry.name, scene_ == entry.name) || scene_ == entry.name) continue;
    controls_ = entry.make(phone_, scene_ = entry.name);
    controls_->open();
  }
  ImGui::EndTable();
}

void Panel::draw_calls() const {
  ImGui::BeginChild("Calls", {0, std::max(ImGui::GetContentRegionAvail().y, 100.0f)}, true);
  for (const std::string& call : recent_calls_) ImGui::TextUnformatted(call.c_str());
  ImGui::EndChild();
}

}  // namespace Zandory::Host
