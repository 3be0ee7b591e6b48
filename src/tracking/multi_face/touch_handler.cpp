/*
 * Turns touches into changes of the avatar. A double tap is mapped from the screen to the pixels
 * of the photo or camera frame, and the face hit there is passed to the character component. For
 * gestures, placed() first records a finished photo placement as the centre of the limits and
 * restores what the shared Singleton holds. Later updates pinch or drag, writing each result to
 * both the transform and the Singleton, from which the next placement takes it.
 */
#include "tracking/multi_face/touch_handler.h"

#include <algorithm>

#include "framework/click_is_over_ui.h"
#include "platform/device/device.h"
#include "platform/device/device_camera.h"
#include "shell/home_native.h"
#include "tracking/face_tracking_worker.h"
#include "tracking/multi_face/tovika_charactor.h"
#include "tracking/photo/shown_photo.h"
#include "tracking/singleton.h"

namespace Zandory {
namespace {

Singleton& modes() { return Singleton::GetInstance(); }
const std::vector<Touch>& touches() { return input().touches(); }
Vec2 screen_size() { return {device().screen.width, device().screen.height}; }

bool single_finger_in(TouchPhase phase) { return touches().size() == 1 && touches().front().phase == phase; }

bool within(Vec2 point, Vec2 low, Vec2 high) {
  return glm::all(glm::greaterThan(point, low) && glm::lessThan(point, high));
}

/// Whether a touch is on a face of the photo as it is shown. The face's edges are moved outwards by `slack` times their
/// distance from the photo's top left.
bool on_photo_face(Vec2 touch, const Rect& face, Vec2 photo, float slack) {
  const Vec2 pixel = ShownPhoto{photo, screen_size()}.to_photo(touch);
  // With a slack of 0.05, edges at 200 and 400 move to 190 and 420, so the margin is wider further
  // from the top left.
  return within(pixel, face.min() * (1 - slack), face.max() * (1 + slack));
}

// Where widened faces overlap, the lowest index wins.
std::optional<int> photo_face_at(Vec2 touch, Vec2 photo) {
  for (int face = 0; face < std::ssize(modes().mDetectResult); ++face) {
    if (on_photo_face(touch, modes().mDetectResult[face], photo, 0.05f)) return face;
  }
  return std::nullopt;
}

std::optional<int> live_face_at(Vec2 touch, Vec2 frame) {
  // The frame lies on its side, and the front camera's the other way round.
  const Vec2 share = touch / screen_size();
  const bool landscape = frame.x > frame.y;
  // In a 1280 by 720 frame, a touch a quarter across and a tenth down the screen lands at (128,
  // 540), or with the front camera at (1152, 540).
  const Vec2 pixel = frame * Vec2(landscape && camera_service().faces_front() ? 1 - share.y : share.y,
                                  landscape ? 1 - share.x : share.x);
  // Ids are tried from 0 until one has no results, which also ends the loop when tracking is lost.
  for (int face = 0; const Ref<FaceTrackingWorker> worker = FaceTrackingWorker::tracking(face); ++face) {
    const std::vector<float>& rect = worker->m_face_rect[face].m_data;
    if (within(pixel, {rect[0], rect[1]}, {rect[2], rect[3]})) return face;
  }
  return std::nullopt;
}

}  // namespace

bool FingerQueries::IsSingleFingerDown() { return single_finger_in(TouchPhase::began); }
bool FingerQueries::IsSingleFingerStationary() { return single_finger_in(TouchPhase::stationary); }
bool FingerQueries::IsSingleFingerDragging() { return single_finger_in(TouchPhase::moved); }

void TovikaDoubleTap::update() {
  // Comes before the filters below, so it needs no double tap; several fingers lifted in one frame
  // give one call.
  if (std::ranges::count(touches(), TouchPhase::ended, &Touch::phase) > 0) HomeNative::_orvelTapScreenAction();
  if (!IsSingleFingerDown() || touches().front().tap_count != 2 || bLockForDoubleTap) return;

  const std::shared_ptr<Texture> shown = RawImg_BackGroud ? RawImg_BackGroud->texture : nullptr;
  const Vec2 frame = shown ? Vec2(shown->size().width, shown->size().height) : screen_size();
  const bool photo = modes().bTovikaForPhoto;
  const std::optional<int> face = (photo ? photo_face_at : live_face_at)(touches().front().position, frame);
  if (!face) return;

  // Set only on a hit, so a tap beside the faces does not hold up the next one.
  bLockForDoubleTap = true;
  after(seconds(0.1f), [this] { bLockForDoubleTap = false; });
  mTovikaCharacor->updateNewAvatarWithFaceId(*face);
  if (photo && *face > 0) doubleTapHandle.raise();
}

bool TovikaTouchHandler::DoubleTap() { return !touches().empty() && touches().front().tap_count == 2; }

void TovikaTouchHandler::on_enable() {
  modes().handleRenderFinish.connect(this, [this](bool finished) {
    if (finished && modes().bTovikaForPhoto) placed();
  });
}

void TovikaTouchHandler::on_disable() { modes().handleRenderFinish.disconnect(this); }

void TovikaTouchHandler::placed() {
  Transform& avatar = m_AugmentationObject->transform;
  cachedAugmentationScale = avatar.local_scale.x;
  cachedAugmentationRotation = avatar.local_euler();
  cacheAugmentationPosition = avatar.local_position;

  Singleton& last = modes();
  // A zero x, or a zero scale, counts as nothing stored, and the new value is adopted. Otherwise
  // the stored one goes on the avatar, while the cached position and angles keep the new placement
  // for the limits in move() and turn().
  if (last.mPositionLast.x == 0) last.mPositionLast = cacheAugmentationPosition;
  if (last.mEulerAnglesLast.x == 0) last.mEulerAnglesLast = cachedAugmentationRotation;
  if (last.mScaleLast == 0) last.mScaleLast = cachedAugmentationScale;
  avatar.set_local(last.mPositionLast, last.mEulerAnglesLast, last.mScaleLast);
}

void TovikaTouchHandler::update() {
  if (!modes().bNotRenderPetrula) return;
  if (input().pointer().pressed) _isDown = false;  // The last release may have been away from the face.
  if (!fingers_on_face()) return;
  if (touches().size() == 2) return pinch();

  // The present scale becomes the base of the next pinch, whose first frame then records the
  // finger distance.
  if (touches().size() < 2) {
    cachedAugmentationScale = m_AugmentationObject->transform.local_scale.x;
    isFirstFrameWithTwoTouches = true;
  }
  if (touches().size() == 5 || touches().size() == 6) enablePinchScaling = touches().size() == 6;
  drag();
}

bool TovikaTouchHandler::fingers_on_face() const {
  const int face = mHeaderController->faceid;
  if (face >= std::ssize(modes().mDetectResult)) return false;
  // No touch must pass so that update() can reset the pinch, and five or six so that they can
  // switch it. Of two fingers, one on the face is enough.
  if (touches().empty() || touches().size() > 2) return true;
  return std::ranges::any_of(touches(), [&](const Touch& touch) {
    return on_photo_face(touch.position, modes().mDetectResult[face], {modes().mTexWidth, modes().mTexHeigtht}, 0.2f);
  });
}

void TovikaTouchHandler::pinch() {
  const float distance = glm::distance(touches()[0].position, touches()[1].position);
  // The first frame has a ratio of 1, so nothing jumps. From scale 120 and fingers 200 apart, 250
  // gives 150, and 300 gives 180, clamped to 160.
  if (std::exchange(isFirstFrameWithTwoTouches, false)) cachedTouchDistance = distance;
  _isDown = false;  // Or the finger that stays would fling the avatar by all that it moved meanwhile.
  if (!enablePinchScaling || cachedTouchDistance == 0) return;
  modes().mScaleLast =
      std::clamp(cachedAugmentationScale * distance / cachedTouchDistance, scaleRangeMin, scaleRangeMax);
  m_AugmentationObject->transform.local_scale = Vec3(modes().mScaleLast);
}

void TovikaTouchHandler::drag() {
  const Pointer& pointer = input().pointer();
  const Ref<Camera> camera = Camera::main();
  if (pointer.pressed) {
    _isDown = !QFrame::ClickIsOverUI::Instance().IsPointerOverUIObject(touches().front().finger);
    // The depth is fixed at the press, so that later pointer positions are projected onto the same
    // plane and the movement matches the finger's at the avatar's distance.
    _characterScreenPosZ = camera->world_to_screen(m_AugmentationObject->transform.position()).z;
    _originPos = camera->screen_to_world({pointer.position, _characterScreenPosZ});
  }
  if (pointer.held && _isDown) {
    const Vec3 under_finger = camera->screen_to_world({pointer.position, _characterScreenPosZ});
    const Vec3 delta = under_finger - std::exchange(_originPos, under_finger);
    HomeNative::_bMovePotionNow() == 1 ? move(delta) : turn(delta);
  }
  if (pointer.released) _isDown = false;
}

void TovikaTouchHandler::move(Vec3 delta) const {
  Transform& avatar = m_AugmentationObject->transform;
  const Vec3 target = avatar.local_position + delta;
  // The reach grows with depth and shrinks with scale: at z 500 it is 100 for scale 120 and 75 for
  // scale 160. It limits x and y, not z.
  const float reach = std::abs(target.z / 500 * (100 / (avatar.local_scale.x / 120)));
  const Vec2 home(cacheAugmentationPosition);
  modes().mPositionLast = avatar.local_position = {glm::clamp(Vec2(target), home - reach, home + reach), target.z};
}

void TovikaTouchHandler::turn(Vec3 delta) const {
  Transform& avatar = m_AugmentationObject->transform;
  // Movement across changes the yaw and movement up or down the pitch, by a third of a degree per
  // unit.
  Vec3 euler = avatar.local_euler() - Vec3(delta.y, delta.x, delta.z) / 3.0f;
  euler.y = std::clamp(euler.y, cachedAugmentationRotation.y - 50, cachedAugmentationRotation.y + 50);
  // The remainder reads 350 as -10, which the clamp keeps; without it, 350 would jump to 30.
  euler.x = std::clamp(std::remainder(euler.x, 360.0f), -30.0f, 30.0f);
  avatar.set_local_euler(euler);
  modes().mEulerAnglesLast = avatar.local_euler();
  if (delta != Vec3(0)) tovikaRotateHandler.raise();
}

void TovikaPhotoFix::awake() {
  // The lift is assigned, not added, so repeated finishes do not raise the object further.
  modes().handleRenderFinish.connect(this, [this](bool finished) {
    // The posed renderer disables that of its own avatar.
    if (finished && active() && modes().bNotRenderPetrula) transform().local_position = lift;
  });
}

}  // namespace Zandory
