#include "app/scenes/scenes.h"
#include "app/stage.h"
#include "app/ui_kit.h"
#include "editor/character_setup.h"

namespace Zandory {

void avatar_setup_scene() {
  // The two views fix the root's place and the camera's pitch. From here, and at this scale, the first looks at the
  // face and the second at the waist.
  Camera& camera = add_stage_camera({0.045f, 3.17f, -0.3f}, fitted_field_of_view(52), Theme::sky, Theme::blush);
  camera.transform().set_local_euler({10, 0, 0});

  Object& setup = Object::create("CharacterSetup");
  Object& root = setup.create_child("CharacterRoot");
  root.transform.set_local({0.045f, 0.63f, 1.5f}, Vec3(0), 1.55f);
  add_ground_shadow(root);
  setup.add<CharacterSetup::CharacterSetup>().cameraTf = camera.object();
}

}  // namespace Zandory
