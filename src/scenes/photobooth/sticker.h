#pragma once

#include <memory>
#include <string>

#include "platform/animation/animation.h"
#include "platform/core/callback.h"
#include "platform/ui/graphic.h"

namespace Zandory::PhotoBooth {

/// One sticker and the controls at its corners. Its place is in pixels from the centre of the booth square.
class StickerOpreation final : public Component {
 public:
  /// Of the frame, unscaled.
  static constexpr float side = 100;

  /// The frame, on this object: its position, scale and rotation are the sticker's.
  Ref<Picture> ItemImage;
  Ref<Picture> ContenetImage;
  /// The handle at the lower right, and the two buttons.
  Ref<Picture> ScaleOrRotionImage, CloseImage, FlipImage;
  /// Optional: enabled for the first second.
  Ref<Animation> animator;

  bool isFlip = false;
  Callback<Ref<Object>> DelSelfAction;
  Callback<Ref<StickerOpreation>> CallBackSelectSticker;

  // For the template to bind to touches; `finger` is in screen pixels.
  void SelectCurentSticker(Vec2 finger);
  void OnStickerDarg(Vec2 finger);
  /// Right of the centre, the sticker gets a negative scale and half a turn less, which looks the same.
  void ScaleOrRotation(Vec2 finger);
  void DelSticker();
  void FlipContentImage();
  /// Shows the frame, and with `bol` the controls.
  void SelfHideEditImages(bool bol);

  void SetContentImage(std::shared_ptr<Texture> sp) { ContenetImage->texture = std::move(sp); }
  /// Throws when the file cannot be read.
  void LoadContentImageWithPath(const std::string& imagePath);
  void SetContentImageFlip(bool bol);
  /// `bol` shows the controls, and `ishideImage` shows the frame.
  void HideEditImages(bool bol, bool ishideImage);
  /// Places a sticker in a render copy, whose square is as large as the screen is high.
  void InitStickerStatus(Vec2 pos, float rotation, float scale, bool flip);
  void RemoveAnimator() { animator->set_enabled(false); }

  /// 1 when two fingers have moved apart, 2 when together, and 3 when by no more than 5.
  static int isEnlarge(Vec2 oP1, Vec2 oP2, Vec2 nP1, Vec2 nP2);

 private:
  void awake() override;
  void start() override;
  void ContentImageShowAinamtion();
  void mirror(bool mirrored) { ContenetImage->transform().local_scale = {mirrored ? -1 : 1, 1, 1}; }

  /// The handle rides on the frame's corner, or lies on the sticker layer while it follows a finger.
  void attach_handle();
  void detach_handle();
  Vec3 control_scale() const { return {startScale / l, startScale / l, 1 / l}; }

  Ref<Panel> wheelRect;
  float startScale = 1;
  /// The present scale, without its sign.
  float l = 1;
  /// From the finger to the centre, during a drag.
  Vec2 grip_{0};
  bool isStart = false;
};

}  // namespace Zandory::PhotoBooth
