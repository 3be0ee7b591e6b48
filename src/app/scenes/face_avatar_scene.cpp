/*
 * Builds the live face scene on one camera stage, which the live camera and the multi-face avatars
 * share, then gives that camera the avatars.
 */
#include "app/camera_stage.h"
#include "app/scenes/scenes.h"
#include "tracking/cameras/render_to_model.h"
#include "tracking/multi_face/tovika_charactor.h"

namespace Zandory {

void face_avatar_scene() {
  add_tracking_worker();
  const CameraStage stage = add_camera_stage(Object::create("Main Camera"));
  RenderToModel& camera = add_live_camera(Object::create("RenderToModel"), stage);
  camera.mTovikaC = add_multi_face(stage).avatars;
  add_posed_renderer();
}

}  // namespace Zandory
