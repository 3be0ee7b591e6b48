#include "controls/scene_entries.h"
#include "controls/widgets.h"
#include "phone/content.h"

namespace Zandory::Host {
namespace {

/// For the scenes that end by asking the app to take over again; the panel answers that by going "Home".
class PageControls : public Controls {
 public:
  using Controls::Controls;

  void hear(const Call& call) override {
    if (call.function == "_loadSceneComplete") shown = call.text();
  }

 protected:
  /// Offers to open the scene again once the user has left it, and says whether that is so.
  bool draw_when_left() {
    if (shown != "Home") return false;
    if (ImGui::Button("Open again")) open();
    return true;
  }

  std::string shown;
};

class EditorControls final : public PageControls {
 public:
  using PageControls::PageControls;

  void open() override {
    phone.send("Home", "SetLoadParam", clothes_first_ ? "Select Clothes" : "");
    PageControls::open();
  }

  void draw() override {
    ImGui::Checkbox("Open on the clothes", &clothes_first_);
    if (answer_checkbox("Companion app installed", phone.bridge, "_getZudIsInstall", "0", "1")) refresh_locks();
    int friends = std::atoi(text_of(phone.bridge.answer_to("_getFriendsCount")).c_str());
    if (ImGui::SliderInt("Friends", &friends, 0, 10)) {
      phone.bridge.answer("_getFriendsCount", std::to_string(friends));
      refresh_locks();
    }
    draw_when_left();
  }

  /// Long enough for the list and its icons to come from the phone's own server.
  void show_off() override {
    expect("_loadSceneAssetsComplete");
    phone.frames(60);
  }

 private:
  void refresh_locks() {
    if (shown != "Character Setup") return;
    phone.send("Top bar", "UpdateCurrentFeatureData");
    phone.send("Top bar", "UpdateCurrentSuitData");
  }

  bool clothes_first_ = false;
};

class ProfileControls final : public PageControls {
 public:
  using PageControls::PageControls;

  void hear(const Call& call) override {
    PageControls::hear(call);
    if (call.function == "_loadSceneComplete" && shown == scene) show_user();
  }

  void draw() override {
    if (draw_when_left() || shown != scene) return;
    if (ImGui::Button("Show another user")) {
      ++user_;
      show_user();
    }
  }

  void show_off() override {
    expect("_orvelGetProfileCharacterOffset");
    phone.frames(30);
  }

 private:
  void show_user() {
    const std::filesystem::path file = phone.options.data / "other_user.json";
    write_other_users_profile(file, phone.server_url(), user_);
    phone.send("ProfileShowTopBar", "showProfile", file);
  }

  int user_ = 1;
};

}  // namespace

std::unique_ptr<Controls> editor_controls(Phone& phone, std::string scene) {
  return std::make_unique<EditorControls>(phone, std::move(scene));
}

std::unique_ptr<Controls> profile_controls(Phone& phone, std::string scene) {
  return std::make_unique<ProfileControls>(phone, std::move(scene));
}

}  // namespace Zandory::Host
