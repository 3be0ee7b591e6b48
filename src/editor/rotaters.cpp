/*
 * Turns a target with the finger and brings it back on release; a separate component spins its
 * object steadily. Dragging sums the degrees in `rotateAngle`, the release derives the return
 * speed from that sum, and `update` plays the return.
 */
#include "editor/rotaters.h"

#include "platform/core/clock.h"

namespace Zandory::UI {
namespace {

constexpr float spin_degrees_a_second = 100;

}  // namespace

void DragRotater::awake() {
  pressed.connect(this, [this](Vec2 pixel) { finger_ = pixel.x; });
  dragged.connect(this, [this](Vec2 pixel) { drag_to(pixel.x); });
  released.connect(this, [this](Vec2) {
    // A press without a drag changes nothing here. After a drag of 90 degrees the return runs at
    // 90 / 0.3 = 300 degrees a second.
    if (!std::exchange(dragging_, false)) return;
    isRotatingBack = true;
    rotateBackCounter = 0;
    rotateBackSpeed = rotateAngle / ROTATE_BACK_TIME;
  });
}

void DragRotater::drag_to(float x) {
  if (!std::exchange(dragging_, true)) {
    isRotatingBack = false;
    rotateAngle = 0;
  }
  const float degrees = (std::exchange(finger_, x) - x) * rotateSpeed;
  // A step that would reach the limit is dropped whole: at 170, +10 is ignored and -10 gives 160.
  if (std::abs(rotateAngle + degrees) >= MAX_ANGLE) return;
  rotateAngle += degrees;
  turn(degrees);
}

void DragRotater::update() {
  if (!isRotatingBack) return;
  rotateBackCounter += engine_clock().delta();
  if (rotateBackCounter < ROTATE_BACK_TIME) return turn(-rotateBackSpeed * engine_clock().delta());
  isRotatingBack = false;
  // Set exactly, as the frame steps rarely add up to the full angle.
  if (target()) target()->transform.local_rotation = no_rotation;
}

void DragRotater::turn(float degrees) const {
  if (target()) target()->transform.rotate({0, degrees, 0});
}

void Rotate::update() {
  angle.y = std::fmod(angle.y + spin_degrees_a_second * engine_clock().delta(), 360.0f);
  transform().set_rotation(from_euler(angle));
}

}  // namespace Zandory::UI
