/*
 * Shows a friend's greeting and lets the user replay, finish or leave it. `present_` follows the
 * engine: it turns true when the engine asks for the friend's file, and `leave` clears it. Until
 * then the panel offers only the list of friends and a way to open the scene again.
 */
#include <utility>

#include "controls/scene_entries.h"
#include "controls/widgets.h"
#include "phone/content.h"

namespace Zandory::Host {
namespace {

class FriendGreetControls final : public Controls {
 public:
  using Controls::Controls;

  void draw() override {
    if (const auto avatar = pick_file("Friend", content_in("avatars"))) {
      // The order matters: the new friend's answers are in place before the old scene is left and
      // the scene is opened again.
      answer_greetings(phone.bridge, *avatar);
      leave();
      open();
    }
    if (!present_) {
      if (ImGui::Button("Open again")) open();
      return;
    }
    ImGui::TextUnformatted("Tap the avatar for the next greeting.");
    if (ImGui::Button("Replay")) tell("NativeReplayGreet");
    ImGui::SameLine();
    if (ImGui::Button("Finish")) tell("NativeSendGreetFinish");
    ImGui::SameLine();
    if (ImGui::Button("Leave")) leave();
  }

  void hear(const Call& call) override {
    if (call.function == "_orvelGetFriendJsonPath") present_ = true;
    if (call.function == "_orvelExitFriendGreetScene") leave();
  }

  /// The second greeting, as its hearts fly.
  void show_off() override {
    expect("_orvelShowCurrentSceneSuccess");
    phone.tap({static_cast<float>(phone.screen.width) / 2, static_cast<float>(phone.screen.height) / 2});
    phone.frames(185);
  }

 private:
  void tell(const char* operation) { phone.send("FriendGreetComponent", operation); }

  void leave() {
    // The flag is cleared as it is read, so a second `leave` sends no second exit and only loads
    // "Home" again.
    if (std::exchange(present_, false)) tell("NativeExitFriendGreetScene");
    phone.send("Home", "LoadScene", "Home");
  }

  bool present_ = false;
};

}  // namespace

std::unique_ptr<Controls> friend_greet_controls(Phone& phone, std::string scene) {
  return std::make_unique<FriendGreetControls>(phone, std::move(scene));
}

}  // namespace Zandory::Host
