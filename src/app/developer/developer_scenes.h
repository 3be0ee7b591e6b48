#pragma once

// The scenes that only developers open. A build without ZANDORY_DEVELOPER has none of this folder.
namespace Zandory {

void add_tracking_demos();
void debug_scene();

// Keys that a developer presses in a scene for users.
/// In "Face Avatar": 1 to 9 pose the first head.
void add_pose_test_keys();
/// In "FriendGreet": R plays the greeting again.
void add_greeting_test_keys();

}  // namespace Zandory
