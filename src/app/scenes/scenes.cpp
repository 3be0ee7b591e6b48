/*
 * Ties each scene's name to the function that builds it, so that the rest of the program can ask
 * for a scene by name alone.
 */
#include "app/scenes/scenes.h"

#include "app/developer/developer_scenes.h"
#include "platform/core/scenes.h"
#include "shell/home.h"

namespace Zandory {

void add_scenes() {
  scenes().add(first_scene, loading_scene);
  scenes().add(Home::SCENE_HOME, home_scene);
  scenes().add("Avatar Setup", avatar_setup_scene);
  scenes().add("Photo Booth", photo_booth_scene);
  scenes().add(Home::SCENE_SEX_SEL, sex_selection_scene);
  scenes().add(Home::SCENE_CHAR_SETUP, character_setup_scene);
  scenes().add("Profile", profile_scene);
#if ZANDORY_DEVELOPER
  // A developer build wraps the two scenes that have test keys, so that the keys are added once
  // the scene's own objects stand.
  scenes().add("FriendGreet", [] {
    friend_greet_scene();
    add_greeting_test_keys();
  });
  scenes().add("Face Avatar", [] {
    face_avatar_scene();
    add_pose_test_keys();
  });
#else
  scenes().add("FriendGreet", friend_greet_scene);
  scenes().add("Face Avatar", face_avatar_scene);
#endif
  scenes().add("Photo Avatar", photo_avatar_scene);
  // Both names of a pair build the same scene. The flag is `for_two`, so it is true under the
  // multi names and false under the single ones.
  scenes().add(Home::SCENE_AR_SINGLE, [] { ar_scene(false); });
  scenes().add(Home::SCENE_AR_SINGLE_ARKIT, [] { ar_scene(false); });
  scenes().add(Home::SCENE_AR_MULTI, [] { ar_scene(true); });
  scenes().add(Home::SCENE_AR_MULTI_ARKIT, [] { ar_scene(true); });
  scenes().add(Home::SCENE_TEST_AR_SINGLE, [] { test_ar_scene(false); });
  scenes().add(Home::SCENE_TEST_AR_MULTI, [] { test_ar_scene(true); });
#if ZANDORY_DEVELOPER
  add_tracking_demos();
  scenes().add("Debug", debug_scene);
#endif
}

}  // namespace Zandory
