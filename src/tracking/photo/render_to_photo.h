#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation.h"
#include "platform/core/template.h"
#include "platform/ui/canvas.h"
#include "tracking/photo/landmark_detector.h"

namespace Zandory {

class TovikaDoubleTap;
struct ShownPhoto;

/// The looping hint that a double tap moves the avatar to another face.
class GuideView final : public Component {
 public:
  Ref<Panel> _rtf;
  Ref<Animation> _guidAnim;

  void Show() { object().set_active(true); }
  void Hide() { _guidAnim->stop(); }
  void DestorySelf() { object().destroy(); }
  void SetLocalPos(Vec3 pos) { _rtf->position = pos; }
  void SetLocalScale(float scale) { transform().local_scale = {scale, scale, 1}; }

 private:
  void awake() override;
};

/// Each is the packaged file of its name + ".dat".
enum class ShapePredictorNamePreset {
  sp_human_face_68,
  sp_human_face_68_for_mobile,
  sp_human_face_17,
  sp_human_face_17_for_mobile,
  sp_human_face_6,
};

/// The still-photo mode: shows the host's photo, finds its faces, solves their poses into the camera modes' state, and
/// tells the host how many there are. The search runs on a worker behind a scan line, unless the host wants it at once.
class RenderToPhoto final : public Component {
 public:
  Ref<Picture> RawImg_BackGroud;
  /// It sweeps from the top of its parent's panel, 1920 high, to the bottom.
  Ref<Panel> scanRtf;
  /// The guide's parent.
  Ref<Canvas> canvasRtf;
  std::shared_ptr<Template> guide_template;
  /// Its double taps dismiss the guide.
  Ref<TovikaDoubleTap> tovikaDoubleTap;
  Ref<Camera> camera3d;
  ShapePredictorNamePreset dlibShapePredictorName = ShapePredictorNamePreset::sp_human_face_17_for_mobile;
  /// Raised with true when the faces have changed.
  Signal<bool> handleRenderFinish;

  // Host messages.
  /// Forgets the faces, and loads the photo that the host names now.
  void updateBgPhoto();
  void updateFaceOnce() {}

  /// Whether the host wants no scan line and no guide.
  bool P2AFlag() const { return _P2AFlag; }

  void getFaceRectAndPoints();
  void Run();
  /// Without a detector there are no faces.
  void ScanFinish(std::shared_ptr<LandmarkDetector> detector, const std::vector<Rect>& rectangles);
  void StartScan();
  void StopScan();

  Ref<GuideView> CreateGuideGo(Vec3 anchorPos, float scale);
  void DoubleTapHandle();
  void SetBgActive(bool isActive) { RawImg_BackGroud->object().set_active(isActive); }
  /// Hands RGBA pixels to the face tracker.
  static void UpdateData(const void* ptr, int texid, int w, int h);

 private:
  void awake() override;
  void on_enable() override;
  void start() override;
  void on_disable() override;

  void begin_loading();
  Routine load_photo();
  /// Sizes the background, the camera's view and the scan line's frame to fit the photo.
  void show_photo(const ShownPhoto& shown);
  /// Hands the pieces of a search to `Loom`'s workers as they come free. Workers still busy with an earlier photo's
  /// search would otherwise hold the main thread up in `RunAsync`, and the frames with it.
  Routine hand_out(std::shared_ptr<LandmarkDetector> detector, std::vector<LandmarkDetector::Piece> pieces);
  Routine sweep() const;
  void show_guide();
  void remove_guide();

  bool _P2AFlag = false;
  std::string dlibShapePredictorFilePath;
  Ref<GuideView> _guideView;
  RunningRoutine loading_;
  RunningRoutine searching_;
  RunningRoutine _queue;
  /// Counts the photos, so that the faces of an earlier one are known as such when they arrive.
  int photo_number_ = 0;
};

}  // namespace Zandory
