#pragma once

#include "platform/render/camera.h"
#include "platform/ui/graphic.h"

// Scene data for the scenes that show a camera's picture, or a photo.
namespace Zandory {

class RenderToModel;
class TovikaCharactor;
class TovikaDoubleTap;

/// The main camera, and behind all that it sees a picture that is hidden as yet.
struct CameraStage {
  Camera& camera;
  Picture& background;
};

/// The camera goes on `object`, and sees as far as `depth`: 10000 for heads that the tracker places, in millimetres.
CameraStage add_camera_stage(Object& object, float depth = 10000);

/// Only the picture, below `parent`, for a camera that exists.
Picture& add_camera_picture(Object& parent, Camera& camera);

/// For a scene that tracks faces.
void add_tracking_worker();
RenderToModel& add_live_camera(Object& object, const CameraStage& stage);

struct MultiFace {
  TovikaCharactor& avatars;
  TovikaDoubleTap& double_tap;
};

/// The receiver `TovikaCharactor`.
MultiFace add_multi_face(const CameraStage& stage);
/// The receiver `TovikaPhotoRenderComponent`.
void add_posed_renderer();

}  // namespace Zandory
