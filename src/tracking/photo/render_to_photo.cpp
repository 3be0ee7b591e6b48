/*
 * Loads the host's photo, finds the faces in it and leaves their head poses in the shared
 * Singleton, then tells the host the count and raises handleRenderFinish. A new photo restarts the
 * chain: load_photo shows it and, after a pause, Run builds the detector and hands its pieces to
 * workers, whose results meet again on the main thread in ScanFinish. photo_number_ goes up with
 * each load, so results for an earlier photo are recognised and dropped. In photo-to-avatar mode
 * the search runs directly, with no scan line or guide.
 */
#include "tracking/photo/render_to_photo.h"

#include "framework/loom.h"
#include "platform/animation/tween.h"
#include "platform/device/device.h"
#include "shell/home_native.h"
#include "tracking/face_plugin.h"
#include "tracking/multi_face/touch_handler.h"
#include "tracking/photo/landmark_detector.h"
#include "tracking/photo/shown_photo.h"
#include "tracking/singleton.h"

namespace Zandory {
namespace {

constexpr float scan_top = -96;
constexpr float scan_bottom = -1809;
// The frame keeps this height in its own units and is scaled to the photo, so the two scan
// positions above need no adjusting.
constexpr float scan_frame_height = 1920;
constexpr float farthest_face = 10000;

Singleton& modes() { return Singleton::GetInstance(); }

}  // namespace

void GuideView::awake() {
  if (!_rtf) _rtf = object().get<Panel>();
  if (!_guidAnim || !_guidAnim->clip) return;
  _guidAnim->autoplay = true;
  _guidAnim->add(_guidAnim->clip).wrap = Wrap::loop;
  _guidAnim->play();
}

void RenderToPhoto::awake() {
  on_message("updateBgPhoto", &RenderToPhoto::updateBgPhoto);
  on_message("updateFaceOnce", &RenderToPhoto::updateFaceOnce);
  modes().bTovikaForPhoto = modes().bNotRenderPetrula = true;
}

void RenderToPhoto::on_enable() {
  if (!modes().FirstGuide() || !tovikaDoubleTap) return;
  tovikaDoubleTap->doubleTapHandle.connect(this, [this] {
    // Tested at the tap and not when connecting, because start() sets the flag and runs after
    // on_enable().
    if (!_P2AFlag) DoubleTapHandle();
  });
}

void RenderToPhoto::on_disable() {
  if (tovikaDoubleTap) tovikaDoubleTap->doubleTapHandle.disconnect(this);
}

void RenderToPhoto::start() {
  _P2AFlag = HomeNative::_orvelGetPhotoToAvatarFlag();
  log_info("RenderToPhoto P2A => {0}", _P2AFlag);
  modes().clearAllAvatar();
  SetBgActive(false);
  // A 1080 by 1920 screen gives 53 degrees, 1080 by 2160 about 59.6. It holds until show_photo
  // sets the photo's own view.
  camera3d->field_of_view = static_cast<float>(device().screen.height) / device().screen.width * 53 / 1.7777778f;
  begin_loading();
}

void RenderToPhoto::updateBgPhoto() {
  modes().clear_faces();
  modes().forget_hand_placement();  // Or the avatar would go back to where the last photo's face was.
  remove_guide();
  // Raised after the faces are cleared, so listeners find none until the new search ends.
  handleRenderFinish.raise(true);
  RawImg_BackGroud->texture = nullptr;
  SetBgActive(false);
  begin_loading();
}

void RenderToPhoto::begin_loading() {
  ++photo_number_;
  loading_.stop();
  searching_.stop();  // The pieces already on workers run on, and their faces are dropped.
  loading_ = run(load_photo());
}

Routine RenderToPhoto::load_photo() {
  const std::string path = HomeNative::_getTovikaPhotoPath().value_or("");
  // Reading and decoding hold up this thread, so a frame passes first with the old photo already
  // gone.
  co_await next_frame();
  try {
    RawImg_BackGroud->texture = std::make_shared<Texture>(decode_photo(read_file(path)));
  } catch (const std::exception& error) {
    log_fault("AutoLoadImageFromLocal Path is error => {0}", error.what());
    StopScan();
    // The host waits for a count after every photo, so it hears that no face can be shown.
    modes().clear_faces();
    HomeNative::_orvelTovikaPhotoDetectFaceCount(0);
    handleRenderFinish.raise(true);
    co_return;
  }
  // Must be set before ScanFinish, which passes the size along with each face's landmarks.
  modes().mTexWidth = RawImg_BackGroud->texture->size().width;
  modes().mTexHeigtht = RawImg_BackGroud->texture->size().height;
  show_photo(ShownPhoto::now());
  co_await seconds(0.25f);
  getFaceRectAndPoints();
}

void RenderToPhoto::show_photo(const ShownPhoto& shown) {
  // In units of the canvas, which may differ from pixels.
  const auto in_units = [&](const Panel& panel) { return shown.photo * shown.scale() / panel.canvas()->scale(); };
  RawImg_BackGroud->panel().size = in_units(RawImg_BackGroud->panel());
  SetBgActive(true);
  camera3d->field_of_view = shown.field_of_view();

  // The line sweeps a frame of a fixed height, which is laid over the photo.
  const Ref<Object> above = scanRtf ? scanRtf->object().parent() : nullptr;
  const Ref<Panel> frame = above ? above->get<Panel>() : nullptr;
  if (!frame) return;
  const Vec2 size = in_units(*frame);
  // A photo of 1080 by 1440 units gives a scale of 0.75 and a frame of 1440 by 1920, which covers
  // 1080 by 1440 again once scaled.
  const float scale = size.y / scan_frame_height;
  frame->size = {size.x / scale, scan_frame_height};
  frame->transform().local_scale = {scale, scale, 1};
}

void RenderToPhoto::getFaceRectAndPoints() {
  // Indexed by the value of dlibShapePredictorName, so the order must match that enum.
  static constexpr const char* names[] = {"sp_human_face_68", "sp_human_face_68_for_mobile", "sp_human_face_17",
                                          "sp_human_face_17_for_mobile", "sp_human_face_6"};
  const std::string path =
      fmt::format("{}/{}.dat", device().folders.packaged, names[static_cast<int>(dlibShapePredictorName)]);
  // An empty path tells Run that there is no model; the host then hears a count of 0.
  dlibShapePredictorFilePath = is_file(path) ? path : "";
  Run();
}

void RenderToPhoto::Run() {
  std::shared_ptr<LandmarkDetector> detector;
  if (dlibShapePredictorFilePath.empty()) {
    log_fault("The landmark model file does not exist");
  } else if (RawImg_BackGroud->texture) {
    // Transparent pixels show what the screen shows behind the photo, where no face can be.
    const Color behind = camera3d && camera3d->background ? *camera3d->background : black;
    guarded("Reading the landmark model", [&] {
      detector =
          std::make_shared<LandmarkDetector>(dlibShapePredictorFilePath, RawImg_BackGroud->texture->image(),
                                             ShownPhoto::now().search_scale(LandmarkDetector::smallest_face), behind);
    });
  }
  // A null detector is fine with an empty list, as ScanFinish uses it just for the landmarks of a
  // face.
  if (!detector) return ScanFinish(nullptr, {});
  if (_P2AFlag) return ScanFinish(detector, detector->find_faces());

  StartScan();
  std::vector<LandmarkDetector::Piece> pieces = detector->pieces();
  // Without pieces no result would come back to end the scan, so it ends here.
  if (pieces.empty()) return ScanFinish(detector, {});
  searching_ = run(hand_out(detector, std::move(pieces)));
}

// The parameters are taken by value, since the routine waits between frames and must own what it
// uses.
Routine RenderToPhoto::hand_out(std::shared_ptr<LandmarkDetector> detector,
                                std::vector<LandmarkDetector::Piece> pieces) {
  // Each piece of the search on a worker of its own; the last to come back puts them together.
  auto finds = std::make_shared<std::vector<std::vector<LandmarkDetector::Found>>>();
  for (const LandmarkDetector::Piece& piece : pieces) {
    while (QFrame::Loom::busy()) co_await next_frame();
    // The worker runs the piece alone. finds is touched just in apply, on the main thread, and so
    // needs no lock.
    QFrame::Loom::RunAsync([=, self = Ref<RenderToPhoto>(this), number = photo_number_, count = pieces.size()] {
      using Finds = std::optional<std::vector<LandmarkDetector::Found>>;
      const auto apply = [=](const std::any& found) {
        // A piece that failed finds nothing, so that the host still hears of the others.
        if (!std::any_cast<const Finds&>(found)) log_fault("A piece of the face search failed");
        finds->push_back(std::any_cast<const Finds&>(found).value_or(std::vector<LandmarkDetector::Found>{}));
        // Of four pieces, the first three to return are merely stored and the fourth merges them
        // all. The result is dropped if this object is gone or another photo has begun loading.
        if (finds->size() == count && self && self->photo_number_ == number) {
          self->ScanFinish(detector, detector->merged(*finds));
        }
      };
      // Stays empty when the piece throws, which is how apply learns of the failure.
      Finds found;
      try {
        found = piece();
      } catch (const std::exception&) {  // Told on the main thread.
      }
      QFrame::Loom::QueueOnMainThread(apply, found);
    });
  }
}

// Every search ends here, even one without faces or without a model. Setup and Dispose enclose the
// loop, and UpdateValue must come before the three getters, which give the pose of the face it was
// last given.
void RenderToPhoto::ScanFinish(std::shared_ptr<LandmarkDetector> detector, const std::vector<Rect>& rectangles) {
  Singleton& state = modes();
  state.clear_faces();
  state.Setup();
  for (const Rect& face : rectangles) {
    state.UpdateValue(detector->landmarks(face), state.mTexWidth, state.mTexHeigtht);
    const Vec3 position = state.GetHeadPosition();
    // Written as a negated "within the limit" so that a position that is not a number is skipped
    // as well. Skipping before the first push keeps the four lists in step: one index means the
    // same face in each.
    if (!glm::all(glm::lessThanEqual(glm::abs(position), Vec3(farthest_face)))) continue;
    state.mDetectResult.push_back(face);
    state.mListPositon.push_back(position);
    state.mListEuler.push_back(state.GetHeadEulerAngles());
    state.mListRotation.push_back(state.GetHeadRotation());
  }
  // The guide points at the second face, so there must be two.
  if (!_P2AFlag && state.mDetectResult.size() >= 2 && state.FirstGuide()) show_guide();
  detector.reset();
  state.Dispose();
  if (!_P2AFlag) StopScan();
  HomeNative::_orvelTovikaPhotoDetectFaceCount(static_cast<int>(state.mDetectResult.size()));
  handleRenderFinish.raise(true);
}

void RenderToPhoto::StartScan() {
  if (!scanRtf) return;
  // Ends a sweep that is still running and puts the line back at the top.
  StopScan();
  scanRtf->object().set_active(true);
  _queue = run(sweep());
}

void RenderToPhoto::StopScan() {
  _queue.stop();
  if (!scanRtf) return;
  scanRtf->position = {0, scan_top};
  scanRtf->object().set_active(false);
}

Routine RenderToPhoto::sweep() const {
  // Halfway, at t = 0.5, the line is at -952.5. The way up is the same path with t reversed.
  const auto down = [this](float t) { scanRtf->position.y = std::lerp(scan_top, scan_bottom, t); };
  const auto up = [=](float t) { down(1 - t); };
  // Runs until StopScan stops the routine.
  while (true) {
    co_await tween(1, Ease::in_out_sine, down);
    co_await tween(1, Ease::in_out_sine, up);
  }
}

void RenderToPhoto::show_guide() {
  const Vec3 head = modes().mListPositon[1];
  // A point with z at or below 0 is mirrored through the origin, which keeps it on the same line
  // of sight: (1, 2, -5) becomes (-1, -2, 5).
  const Vec2 pixel = Camera::main()->world_to_screen(head.z > 0 ? head : -head);
  remove_guide();
  _guideView = CreateGuideGo({canvasRtf->from_screen(pixel) + Vec2(100, -150), 0}, 3);
}

// Gives null without a template; the guide is optional, and remove_guide accepts that.
Ref<GuideView> RenderToPhoto::CreateGuideGo(Vec3 anchorPos, float scale) {
  if (!guide_template) {
    log_warning("The guide template is missing!");
    return nullptr;
  }
  const Ref<GuideView> guide = guide_template->instantiate(canvasRtf->object()).get<GuideView>();
  guide->SetLocalPos(anchorPos);
  guide->SetLocalScale(scale);
  guide->transform().set_local_euler({0, 180, 0});
  return guide;
}

void RenderToPhoto::DoubleTapHandle() {
  // ScanFinish reads this flag, so later photos show no guide.
  modes().set_FirstGuide(false);
  remove_guide();
}

void RenderToPhoto::remove_guide() {
  if (!_guideView) return;
  _guideView->Hide();
  // The member is emptied first, so a second call finds nothing to remove.
  std::exchange(_guideView, nullptr)->DestorySelf();
}

void RenderToPhoto::UpdateData(const void* ptr, int, int w, int h) { FacePlugin::SetImage(ptr, 0, false, w, h); }

}  // namespace Zandory
