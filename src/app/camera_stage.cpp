/*
 * Creates the objects that camera and photo scenes have in common: the main camera with its hidden
 * background picture, the live camera's controller, the receivers for several faces, and the
 * renderer for posed photos. A CameraStage made first is what add_live_camera and add_multi_face
 * link their components to.
 */
#include "app/camera_stage.h"

#include "app/ui_kit.h"
#include "tracking/cameras/render_to_model.h"
#include "tracking/face_tracking_worker.h"
#include "tracking/multi_face/touch_handler.h"
#include "tracking/multi_face/tovika_charactor.h"
#include "tracking/photo/posed_render.h"

namespace Zandory {
namespace {

void build_posed_renderer(Object& root) {
  root.create_child("CharacterRoot");
  Object& eye = root.create_child("Camera");
  // With the clip distances of 5 and 15, a camera at z = -10 sees what lies between z = -5 and z =
  // 5.
  eye.transform.local_position = {0, 0.39f, -10};
  Camera& camera = eye.add<Camera>();
  camera.field_of_view = 18.5f;
  camera.near_clip = 5;
  camera.far_clip = 15;
  camera.mask = LayerMask::of(layer_named(TovikaPhotoRender::layer_name));
  root.add<TovikaPhotoRender>();
}

}  // namespace

CameraStage add_camera_stage(Object& object, float depth) {
  Camera& camera = object.add<Camera>();
  camera.is_main = true;
  // The near plane scales with the depth, which keeps the ratio at 1000: a depth of 10000 gives
  // 10.
  camera.near_clip = depth / 1000;
  camera.far_clip = depth;
  return {camera, add_camera_picture(object, camera)};
}

Picture& add_camera_picture(Object& parent, Camera& camera) {
  Canvas& canvas = add_canvas(parent.create_child("Background canvas"));
  canvas.camera = camera;
  canvas.keeps_height = true;
  // Just inside the far plane, 9500 for 10000, so the picture is behind the scene yet not clipped.
  // The distance is computed once, so far_clip has to be set before this.
  canvas.plane_distance = 0.95f * camera.far_clip;
  canvas.order = -1;
  Picture& background = add_picture(canvas.object(), "Background", Placement::centered({1080, 1920}), white);
  background.object().set_active(false);
  return background;
}

void add_tracking_worker() { Object::create("FaceTrackingWorker").add<FaceTrackingWorker>(); }

RenderToModel& add_live_camera(Object& object, const CameraStage& stage) {
  RenderToModel& controller = object.add<RenderToModel>();
  controller.RawImg_BackGroud = stage.background;
  controller.camera3d = stage.camera;
  return controller;
}

MultiFace add_multi_face(const CameraStage& stage) {
  Object& object = Object::create("TovikaCharactor");
  const MultiFace mode{object.add<TovikaCharactor>(), object.add<TovikaDoubleTap>()};
  mode.double_tap.RawImg_BackGroud = stage.background;
  mode.double_tap.mTovikaCharacor = mode.avatars;
  return mode;
}

void add_posed_renderer() {
  // The renderer's objects are not built here; the component receives a template to build them
  // from.
  Object::create("TovikaPhotoRenderComponent").add<TovikaPhotoRenderComponent>().renderer_template =
      make_template("TovikaPhotoRender", build_posed_renderer);
}

}  // namespace Zandory
