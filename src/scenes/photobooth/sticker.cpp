/*
 * Moves, scales, turns and mirrors a sticker as a finger directs, and places a saved one in a
 * render copy. The position lives in the frame's panel, and the scale and rotation in the object's
 * transform, while l holds the scale's size so that the controls can be kept at a constant size. A
 * drag starts with SelectCurentSticker, which records the grip that OnStickerDarg adds to each
 * finger position. ScaleOrRotation moves the handle out of the sticker first, and a later drag or
 * deletion puts it back. All of this relies on awake having set wheelRect.
 */
#include "scenes/photobooth/sticker.h"

#include <cmath>
#include <numbers>

#include "platform/core/log.h"
#include "scenes/photobooth/booth_square.h"
#include "shell/help_textures.h"

namespace Zandory::PhotoBooth {
namespace {

// (50, -50) for a side of 100, so the handle lies at -45 degrees from the centre; the angles in
// ScaleOrRotation follow from this.
constexpr Vec2 handle_corner{StickerOpreation::side / 2, -StickerOpreation::side / 2};

}  // namespace

// Placed here rather than at the start, since the host may save before the sticker's first frame.
void StickerOpreation::awake() {
  wheelRect = ItemImage->panel();
  wheelRect->position = Vec2(0);
  // Makes the frame 30% of the screen's width: at 1080 the scale is 3.24, and 100 units cover 324
  // pixels. It must be set before attach_handle, which divides by l.
  l = startScale = screen_width() / side * 0.3f;
  transform().local_scale = {l, l, 1};
  attach_handle();
}

void StickerOpreation::start() {
  // A sticker placed by InitStickerStatus is restored rather than new, so it appears without the
  // animation.
  if (!isStart) ContentImageShowAinamtion();
}

void StickerOpreation::ContentImageShowAinamtion() {
  if (!animator) return;
  animator->set_enabled(true);
  after(seconds(1), [this] { RemoveAnimator(); });
}

void StickerOpreation::InitStickerStatus(Vec2 pos, float rotation, float scale, bool flip) {
  // Converts from a square as wide as the screen to one as wide as the screen is high. At 1080 by
  // 1920 the factor is about 1.78, which takes (108, -54) to (192, -96); position and scale must
  // share it for the layout to keep its proportions.
  const float k = screen_height() / screen_width();
  wheelRect->position = pos * k;
  transform().set_local_euler({0, 0, rotation});
  transform().local_scale = {scale * k, scale * k, 1};
  mirror(flip);
  isStart = true;
}

void StickerOpreation::SelectCurentSticker(Vec2 finger) {
  // Keeps the sticker from jumping to the finger. With the centre at (100, 0) and the finger at
  // (90, 10) the grip is (10, -10), so a finger at (200, 10) puts the centre at (210, 0).
  grip_ = wheelRect->position - in_booth(finger);
  CallBackSelectSticker(this);
}

void StickerOpreation::OnStickerDarg(Vec2 finger) {
  // After scaling, the handle may lie outside the sticker; it has to be back on the corner to move
  // along with the drag.
  attach_handle();
  ItemImage->set_enabled(true);
  wheelRect->position = in_booth(finger) + grip_;
}

void StickerOpreation::ScaleOrRotation(Vec2 finger) {
  const Vec2 touchPos = in_booth(finger);
  const Vec2 arm = touchPos - wheelRect->position;
  if (arm == Vec2(0)) return;  // At no size it could never be touched again, nor its buttons.

  detach_handle();
  ScaleOrRotionImage->panel().position = touchPos;
  // The corner lies l * side / sqrt(2) from the centre, and this solves for l: an arm of 212
  // pixels gives a scale of about 3.
  l = glm::length(arm) * std::numbers::sqrt2_v<float> / side;
  const float direction = glm::degrees(std::atan2(arm.y, arm.x));
  const bool left = arm.x < 0;
  transform().local_scale = left ? Vec3(l) : Vec3(-l, -l, l);
  // Turns the corner towards the finger. With a positive scale it starts at -45 degrees, so 45 is
  // added; with both axes negated it starts at 135, so 135 is taken off.
  transform().set_local_euler({0, 0, direction + (left ? 45.0f : -135.0f)});
  // The buttons are children of the sticker and would grow with it, so they are scaled by the
  // inverse. The handle needs none of this while detached.
  CloseImage->transform().local_scale = FlipImage->transform().local_scale = control_scale();
}

void StickerOpreation::DelSticker() {
  log_error("删除当前sticker");
  if (!DelSelfAction) return;
  // The handle may be a sibling of the sticker at this point; it has to be a child again so that
  // it goes wherever the callback sends the object.
  attach_handle();
  DelSelfAction(object());
}

void StickerOpreation::FlipContentImage() {
  ContenetImage->transform().local_scale.x *= -1;
  isFlip = !isFlip;
}

void StickerOpreation::SetContentImageFlip(bool bol) {
  log_error("我要反转！");
  mirror(bol);
}

void StickerOpreation::LoadContentImageWithPath(const std::string& imagePath) {
  SetContentImage(Help::LoadExistsImageWithPath(imagePath));
}

void StickerOpreation::SelfHideEditImages(bool bol) {
  bol ? attach_handle() : detach_handle();
  HideEditImages(bol, true);
}

void StickerOpreation::HideEditImages(bool bol, bool ishideImage) {
  for (const Ref<Picture>& control : {ScaleOrRotionImage, CloseImage, FlipImage}) control->object().set_active(bol);
  ItemImage->set_enabled(ishideImage);
}

// Compares the distances between the fingers before and after: 100 to 108 gives 1, 100 to 92 gives
// 2, and 100 to 105 still gives 3.
int StickerOpreation::isEnlarge(Vec2 oP1, Vec2 oP2, Vec2 nP1, Vec2 nP2) {
  const float growth = glm::distance(nP1, nP2) - glm::distance(oP1, oP2);
  return growth > 5 ? 1 : growth < -5 ? 2 : 3;
}

void StickerOpreation::attach_handle() {
  Panel& handle = ScaleOrRotionImage->panel();
  handle.object().set_parent(object());
  // Set after the change of parent, because the position is relative to it.
  handle.position = handle_corner;
  handle.transform().local_scale = control_scale();
}

void StickerOpreation::detach_handle() {
  Panel& handle = ScaleOrRotionImage->panel();
  handle.object().set_parent(object().parent());
  handle.position = wheelRect->position + Vec2(transform_point(transform().local_matrix(), Vec3(handle_corner, 0)));
  // Outside the sticker the scale no longer multiplies the handle's. Attached, it shows at l *
  // startScale / l, which is startScale as well, so its size does not change between the two.
  handle.transform().local_scale = {startScale, startScale, 1};
}

}  // namespace Zandory::PhotoBooth
