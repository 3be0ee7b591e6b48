/*
 * Sets the tracker up once and then drives it at the end of each frame: it issues the render event
 * and, while `EnableExpressionLoop` is set, copies the results into one coefficient set per face
 * and kind. Readers reach those sets through `tracking`, which gives a worker just when the face
 * has results. `when_ready` serves code that must wait for set-up. The package counter in `Shared`
 * decides who owns a newly made item, between the routine that asked for it and the frame loop
 * that clears up after a dropped one.
 */
#include "tracking/face_tracking_worker.h"

#include "platform/device/device.h"
#include "platform/render/gl.h"
#include "platform/storage/files.h"
#include "tracking/face_plugin.h"
#include "tracking/util.h"

namespace Zandory {
namespace {

using FaceCoefficientSet = FaceTrackingWorker::FaceCoefficientSet;

constexpr int floats = 0, integers = 1;

/// The tracker gives the gaze apart from the other coefficients.
void copy_pupils(const std::vector<float>& pupil, std::vector<float>& expression) {
  // Opposite directions get the same value with opposite signs, for both eyes alike: a first pupil
  // value of 0.3 gives 0.3 to looking left and -0.3 to looking right.
  const float left = pupil[0], up = pupil[1];
  expression[TRK_look_down_l] = expression[TRK_look_down_r] = -up;
  expression[TRK_look_left_l] = expression[TRK_look_left_r] = left;
  expression[TRK_look_right_l] = expression[TRK_look_right_r] = -left;
  expression[TRK_look_up_l] = expression[TRK_look_up_r] = up;
}

int length(ByteView bytes) { return static_cast<int>(bytes.size()); }

/// Leaves `model` empty when the file cannot be read.
Routine fetch_model(std::string name, Bytes& model) {
  co_await next_frame();
  constexpr std::string_view scheme = "file://";
  const std::string url = Util::GetPackagedDataPath() + "/tracker/" + name;
  try {
    model = read_file(url.starts_with(scheme) ? url.substr(scheme.size()) : url);
  } catch (const std::exception& failure) {
    log_fault("{}", failure.what());
  }
}

}  // namespace

void FacePlugin::DebugMethod(const char* message) { log_info("From Dll: {}", message); }

FaceCoefficientSet::FaceCoefficientSet(std::string name, int count, int faceId, int datatype)
    : m_data(datatype == floats ? count : 0),
      m_data_int(datatype == integers ? count : 0),
      m_name(std::move(name)),
      m_addr_size(count),
      m_faceId(faceId),
      m_datatype(datatype) {
  if (datatype != floats && datatype != integers) log_error("FaceCoefficientSet Error! Unknown datatype");
}

void FaceCoefficientSet::Update() {
  if (m_datatype != floats && m_datatype != integers) return;
  // `trk_GetFaceInfo` is given a float pointer for either type, with the size in elements, not
  // bytes.
  float* buffer = m_datatype == floats ? m_data.data() : reinterpret_cast<float*>(m_data_int.data());
  FacePlugin::trk_GetFaceInfo(m_faceId, buffer, m_addr_size, m_name.c_str());
}

void FaceCoefficientSet::Update(int count) {
  if (count != m_addr_size) *this = FaceCoefficientSet(m_name, count, m_faceId, m_datatype);
  Update();
}

FaceTrackingWorker::Shared& FaceTrackingWorker::shared() { return global<Shared>(); }

void FaceTrackingWorker::when_ready(const Callback<FaceTrackingWorker&>& listener) {
  // A listener that comes after the signal was raised would have missed it, so it is called
  // directly.
  if (instance() && instance()->ready_) {
    listener(*instance());
  } else {
    shared().OnInitOK.connect(listener);
  }
}

Ref<FaceTrackingWorker> FaceTrackingWorker::tracking(int faceid) {
  const Ref<FaceTrackingWorker> worker = instance();
  // The face number is held below the last count fetched, which keeps it inside the coefficient
  // sets. The library is asked last, once the plugin is known to be initialised.
  const bool has_results = worker && worker->m_plugin_inited && faceid >= 0 && faceid < worker->m_need_update_facenum;
  return has_results && FacePlugin::trk_IsTracking() > 0 ? worker : nullptr;
}

void FaceTrackingWorker::SetRunningMode(TrackerRuningMode mode) {
  shared().currentMode = mode;
  FacePlugin::trk_SetRuningMode(mode);
}

Routine FaceTrackingWorker::trk_CreateItemFromPackage(ByteView package) {
  // The tracker makes the item in the next render event, from the last package it was given. Until this routine has
  // ended and its caller has read the id, nobody else knows it: a routine dropped on the way, with the scene that ran
  // it, hands the item back.
  FacePlugin::trk_setItemDataFromPackage(package.data(), length(package));
  struct Claim {
    explicit Claim(int package) : package(package) {}
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim() {
      if (kept) return;
      if (item > 0) {
        FacePlugin::trk_DestroyItem(item);
      } else if (package == shared().packages) {
        // No id is known yet. If package 4 is dropped while it is still the latest, its number is
        // left here for `destroy_unowned_item` to act on after a render event.
        shared().unowned_package = package;
      }
    }
    int package;
    int item = 0;
    bool kept = false;
  } claim{++shared().packages};

  co_await Util::endOfFrame;
  // Noted already here, so that a drop during the second wait can destroy the item by its id.
  if (claim.package == shared().packages) claim.item = FacePlugin::trk_getItemIdxFromPackage();
  co_await Util::endOfFrame;
  // The caller reads the tracker's last item, which is this one's unless a later package has come. An item made later
  // would be nobody's.
  if (claim.package == shared().packages) {
    claim.item = FacePlugin::trk_getItemIdxFromPackage();
    claim.kept = claim.item > 0;
  }
}

void FaceTrackingWorker::destroy_unowned_item() {
  Shared& state = shared();
  // The mark is cleared whatever follows. With 4 marked and 4 the latest package, the item is
  // destroyed; with 5 the latest, the tracker's last item may be another caller's and is left
  // alone.
  if (std::exchange(state.unowned_package, 0) != state.packages) return;  // A later package replaced it.
  if (const int item = FacePlugin::trk_getItemIdxFromPackage(); item > 0) FacePlugin::trk_DestroyItem(item);
}

void FaceTrackingWorker::InitFaceCoefficientSet(int maxface) {
  // Starts at the present size: going from 1 to 3 adds faces 1 and 2, and a lower maximum removes
  // nothing.
  for (int face = static_cast<int>(m_translation.size()); face < maxface; ++face) {
    m_translation.emplace_back("translation", 3, face);
    m_rotation.emplace_back("rotation", 4, face);
    m_rotation_mode.emplace_back("rotation_mode", 1, face);
    m_expression.emplace_back("expression", TRK_tongue_out, face);
    m_expression_with_tongue.emplace_back("expression_with_tongue", TRK_EXPRESSION_COUNT, face);
    m_pupil_pos.emplace_back("pupil_pos", 4, face);
    m_focallength.emplace_back("focal_length", 1, face);
    m_face_rect.emplace_back("face_rect", 4, face);
  }
  MaxExpression = maxface;
}

void FaceTrackingWorker::awake() {
  object().keep_across_scenes();
  if (!instance()) shared().instance = this;
  if (instance().get() != this) object().destroy();
  device().quitting.connect(this, [this] { quit(); });
}

void FaceTrackingWorker::start() { run(set_up()); }

Routine FaceTrackingWorker::set_up() {
  if (!graphics_available()) {
    log_fault("please check your Graphics API,this plugin only supports OpenGL!");
    co_await next_frame();
    co_return;
  }
  const bool set_up_before = FacePlugin::trk_IsSetUp() != 0;
  // Reached when the library has answered, as the call above throws without it; `quit` relies on
  // this.
  plugin_found_ = true;
  if (m_plugin_inited) co_return;

  log_info("FaceTrackingWorker Init");
  FacePlugin::trk_EnableLog(false);
  FacePlugin::ClearImages();
  // A tracker that was set up earlier is not given its model again, just told that the device was
  // lost.
  if (set_up_before) {
    FacePlugin::trk_OnDeviceLost();
  } else {
    co_await fetch_model("v3.bytes", v3_model_);
    FacePlugin::trk_Setup(v3_model_.data(), length(v3_model_));
    // Throwing here leaves `m_plugin_inited` and `ready_` unset, so `OnInitOK` is not raised and
    // `tracking` gives null.
    if (!FacePlugin::trk_IsSetUp()) {
      v3_model_ = Bytes();
      throw std::runtime_error("the face tracker cannot use its model, tracker/v3.bytes");
    }
  }
  m_plugin_inited = true;
  // A tongue model that cannot be read is logged, and set-up goes on with an empty one.
  co_await fetch_model("tongue.bytes", tongue_model_);
  FacePlugin::trk_LoadTongueModel(tongue_model_.data(), length(tongue_model_));

  FacePlugin::trk_SetASYNCTrackFace(0);
  SetRunningMode(TRK_Mode_TrackFace);
  FacePlugin::trk_SetTongueTracking(1);
  FacePlugin::SetUseNativeCamera(1);
  FacePlugin::trk_SetFocalLengthScale(shared().FocalLengthScale);
  log_info("trk_SetFocalLengthScale({})", shared().FocalLengthScale);

  // Set before the signal, so a listener that calls `when_ready` in turn is served at once.
  ready_ = true;
  shared().OnInitOK.raise(*this);
  log_info("SDK Version:{}", FacePlugin::trk_GetVersion());
  co_await follow_frames();
}

Routine FaceTrackingWorker::follow_frames() {
  for (;;) {
    co_await Util::endOfFrame;
    FacePlugin::trk_SetMaxFaces(MAXFACE);
    issue_render_event(FacePlugin::trk_GetRenderEventFunc(), TRK_EVENT_FRAME);
    destroy_unowned_item();
    if (EnableExpressionLoop) fetch_results();
    // Cleared after `fetch_results`, which reads it to log the first count. The model buffers are
    // held until the first render event has been issued, then freed.
    if (std::exchange(isfirstLoop, false)) {
      v3_model_ = Bytes();
      tongue_model_ = Bytes();
    }
  }
}

void FaceTrackingWorker::fetch_results() {
  if (MaxExpression != MAXFACE) InitFaceCoefficientSet(MAXFACE);
  // The cap keeps the indexes below inside the sets, which the line above has built for `MAXFACE`
  // faces.
  const int faces = std::min(FacePlugin::trk_IsTracking(), MAXFACE);
  if (faces != m_need_update_facenum || isfirstLoop) log_info("Faces in view: {}", std::max(faces, 0));
  m_need_update_facenum = faces;

  for (int face = 0; face < faces; ++face) {
    // The pupils belong in this first pass, because the second copies them into the expressions.
    for (auto* kind : {&m_translation, &m_rotation, &m_rotation_mode, &m_pupil_pos, &m_focallength, &m_face_rect}) {
      (*kind)[face].Update();
    }
    for (auto* kind : {&m_expression_with_tongue, &m_expression}) {
      (*kind)[face].Update();
      // Follows `Update`, which would otherwise write over the gaze.
      copy_pupils(m_pupil_pos[face].m_data, (*kind)[face].m_data);
    }
  }
}

void FaceTrackingWorker::quit() {
  // The flags differ while the library is present but set-up has failed or is still reading the
  // first model.
  if (m_plugin_inited) FacePlugin::trk_OnDeviceLost();
  if (plugin_found_) FacePlugin::ClearImages();
}

}  // namespace Zandory
