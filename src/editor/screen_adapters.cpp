/*
 * Adjusts panels, cameras, a canvas and a background to the device's model or screen size. The
 * components work independently, and a later change of size is not followed.
 */
#include "editor/screen_adapters.h"

#include "editor/scene_fields.h"
#include "platform/device/device.h"
#include "shell/help.h"

namespace Zandory::UI {
namespace {

Vec2 screen_size() { return Vec2(device().screen.width, device().screen.height); }
float aspect_of(Vec2 size) { return size.x / size.y; }

// Accepts either model, whereas `IPhoneXReferenceAdapter` accepts only the first.
bool has_notch() {
  if (Help::IsIPhoneX()) return true;
  log_info("Screen.width = {}Screen.height == {}", device().screen.width, device().screen.height);
  return Help::IsIPhoneXR();
}

}  // namespace

void IPhoneXAdapter::start() {
  const Ref<Panel> panel = object().get<Panel>();
  if (has_notch() && require(panel, "Panel")) panel->size.y += static_cast<float>(EXTRA_HEIGHT);
}

void IPhoneXReferenceAdapter::start() {
  const Ref<Panel> panel = object().get<Panel>();
  if (require(reference, "Reference") && Help::IsIPhoneX() && require(panel, "Panel")) {
    // The casts copy only the `Placement` part, so the rest of the panel stays its own.
    static_cast<Placement&>(*panel) = static_cast<const Placement&>(*reference);
  }
}

void Camera3DScale::start() {
  const float initAspectRatio = designWidth / designHeight, infactAspectRatio = aspect_of(screen_size());
  // A design of 1080 by 1920 has the aspect 0.5625. A screen of 1080 by 2400 has 0.45, so the
  // factor is 1.25 and a field of view of 60 becomes 75. Wider screens keep a factor of 1.
  const float factor = std::max(1.0f, initAspectRatio / infactAspectRatio);
  if (!myCamera) myCamera = object().get<Camera>();
  if (isOrthographic) {
    myCamera->orthographic_size = initOrthographicSize * factor;
    log_info("{} orthographicSize={}", object().name, initOrthographicSize * factor);
  } else {
    myCamera->field_of_view = initFieldOfView * factor;
    log_info("{}.fieldView ={}", object().name, myCamera->field_of_view);
  }
}

void MultiScreenAdapt::awake() {
  canvasScaler = object().get<Canvas>();
  if (!canvasScaler) canvasScaler = object().add<Canvas>();
}

void MultiScreenAdapt::start() {
  if (!canvasScaler->reference_size) return;
  const float screen = aspect_of(screen_size()), design = aspect_of(*canvasScaler->reference_size);
  canvasScaler->keeps_height = screen >= design;
  // At most one axis is stretched and none shrinks. With a reference of 1080 by 1920, a screen of
  // 1080 by 2400 gives y 1.25, and one of 1536 by 2048 gives x 1.33.
  transform().local_scale = screen < design ? Vec3(1, design / screen, 1) : Vec3(screen / design, 1, 1);
  if (guiCamera) guiCamera->transform().local_scale = transform().local_scale;
}

void ScaleBackGroundSize::start() {
  // In the units of its canvas, which are pixels only on a canvas without a reference size.
  const Ref<Canvas> canvas = bg_image->panel().canvas();
  // One number fills both sides: a canvas 1080 wide gives 1080 by 1080.
  bg_image->panel().size = Vec2(canvas ? canvas->rect().width : screen_size().x);
}

}  // namespace Zandory::UI
