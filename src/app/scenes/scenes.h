#pragma once

namespace Zandory {

inline constexpr char first_scene[] = "Loading";

/// Makes every scene known by its name.
void add_scenes();

// Each of these is in the file of its name.
void loading_scene();
void home_scene();
void avatar_setup_scene();
void photo_booth_scene();
void sex_selection_scene();
void character_setup_scene();
void profile_scene();
void friend_greet_scene();
void face_avatar_scene();
void photo_avatar_scene();
void ar_scene(bool for_two);
void test_ar_scene(bool for_two);

}  // namespace Zandory
