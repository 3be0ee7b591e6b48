/*
 * Gives scenes for users some keys for trying things out. Each function finds a component of the
 * open scene, puts a test component beside it and binds keys to that test's methods; a poll in
 * every frame then runs what belongs to a key that has just gone down. The scene must already hold
 * the component, since the search result is used at once.
 */
#include "app/developer/developer_scenes.h"
#include "debug/test_buttons.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace Zandory {
namespace {

/// Runs a test when its key goes down.
class TestKeys final : public Component {
 public:
  std::vector<std::pair<char, std::function<void()>>> tests;

 private:
  void update() override {
    for (const auto& [key, test] : tests) {
      if (input().key_pressed(key)) test();
    }
  }
};

constexpr const char* poses[] = {"pose_smile", "pose_wink",  "pose_laugh",  "pose_kiss",    "pose_shy",
                                 "pose_sad",   "pose_angry", "pose_sleepy", "pose_surprise"};

}  // namespace

void add_pose_test_keys() {
  const Ref<TovikaCharactor> avatars = world().find<TovikaCharactor>();
  auto& test = avatars->object().add<UTQuibPhotoTest>();
  test.tovikaCharactor = avatars;
  auto& keys = test.object().add<TestKeys>();
  // The key counts up with the pose: '1' gives pose_smile, '2' gives pose_wink and '9' gives
  // pose_surprise.
  for (char key = '1'; const char* pose : poses) {
    keys.tests.emplace_back(key++, [&test, pose] { test.OnSelectQuibPhoto(pose); });
  }
}

void add_greeting_test_keys() {
  const Ref<FriendGreet::FriendGreetComponent> greeting = world().find<FriendGreet::FriendGreetComponent>();
  auto& test = greeting->object().add<FriendGreet::UTFriendGreet>();
  test.friendGreet = greeting;
  test.object().add<TestKeys>().tests.emplace_back('R', [&test] { test.OnBtnReplayGreet(); });
}

}  // namespace Zandory
