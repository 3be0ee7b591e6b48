// The entry points for set-up, settings, frames and results.
#include <algorithm>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <utility>

#include "plugin.h"
#include "results.h"
#include "textures.h"

using namespace FacePlugin;

namespace {

cv::Size checked_size(int width, int height) {
  require(std::min(width, height) >= 16 && std::max(width, height) <= 8192);
  return {width, height};
}

// The matrix points at the caller's pixels and neither copies nor owns them, so it must not
// outlive them. The cast is there because cv::Mat takes no const pointer; nothing may write
// through it.
cv::Mat borrow(const void* pixels, cv::Size size, int type) {
  require(pixels);
  return {size, type, const_cast<void*>(pixels)};
}

// The reference points into the current results and must not be kept once they change.
const Face& face_in(int slot) {
  require(slot >= 0 && slot < trk_IsTracking());
  return plugin().results.faces[slot];
}

// Returns the 0 of a failed call and leaves the reason for trk_GetSystemError().
int unsupported() {
  plugin().fail(TRK_ERROR_UNSUPPORTED);
  return 0;
}

}  // namespace

int trk_Setup(const void* model, int size) {
  return guarded([&] {
    require(model && size > 0, TRK_ERROR_MODEL);
    cv::setNumThreads(0);  // The pieces are so small that waking other threads costs more than it saves.
    plugin().settle();
    try {
      // The old tracker is replaced only once the new one has been built, so a model that is
      // refused leaves the old one in place, and the restart below is skipped.
      plugin().tracker = Tracker({static_cast<const char*>(model), static_cast<size_t>(size)});
    } catch (const std::exception& exception) {
      plugin().log(exception.what());
      throw Failure{TRK_ERROR_MODEL};
    }
    plugin().restart(plugin().default_turns);
  });
}

int trk_IsSetUp() { return plugin().tracker.has_value(); }
int trk_GetInited() { return trk_IsSetUp(); }
int trk_LoadTongueModel(const void*, int) { return unsupported(); }
int trk_LoadExtendedARData(const void*, int) { return unsupported(); }
int trk_LoadAnimModel(const void*, int) { return unsupported(); }
const char* trk_GetVersion() { return FACEPLUGIN_VERSION; }
int trk_GetModuleCode(int index) { return index == 0 ? TRK_MODULE_POSE | TRK_MODULE_EXPRESSION | TRK_MODULE_ITEMS : 0; }

// Forgets the texture id without deleting the texture. Output stays off until
// trk_GetOutputTextureId() is called again.
void trk_OnDeviceLost() {
  plugin().output_texture = 0;
  plugin().wants_output = false;
  plugin().output.release();
}

void trk_EnableLog(int enable) { plugin().logs = enable != 0; }
void RegisterDebugCallback(TrkDebugCallback callback) { plugin().debug_callback = callback; }
// Reading the error also clears it, so a second call gives TRK_OK unless something has failed in
// between.
int trk_GetSystemError() { return std::exchange(plugin().error, TRK_OK); }

const char* trk_GetSystemErrorString(int error) {
  switch (error) {
    case TRK_OK: return "no error";
    case TRK_ERROR_ARGUMENT: return "an argument is missing or out of range";
    case TRK_ERROR_MODEL: return "the tracker model is not a dlib shape predictor for 68 landmarks";
    case TRK_ERROR_PACKAGE: return "the bytes are not an item package";
    case TRK_ERROR_UNSUPPORTED: return "this tracker does not do that";
    default: return "internal error";
  }
}

int trk_SetRuningMode(int mode) {
  return guarded([&] {
    require(mode >= TRK_MODE_NONE && mode <= TRK_MODE_TRACK_FACE);
    plugin().running_mode = mode;
    // Switching tracking off also restarts, as ClearImages() does.
    if (mode == TRK_MODE_NONE) ClearImages();
  });
}

int trk_SetMaxFaces(int count) {
  return guarded([&] {
    require(count >= 1);
    plugin().settings.max_faces = count;
  });
}

int trk_SetFocalLengthScale(float scale) {
  return guarded([&] {
    require(scale >= 0.5f && scale <= 20);
    plugin().settings.focal_length_scale = scale;
  });
}

int trk_SetFaceDetParam(const char* name, float value) {
  return guarded([&] {
    require(name && std::isfinite(value));
    if (name == std::string_view("threshold")) {
      plugin().settings.threshold = value;
    } else {
      // Also refuses every other name, since this is the last one known. The size must lie above 0
      // and go no higher than 1, whereas the threshold may be any finite number.
      require(name == std::string_view("min_face_size") && value > 0 && value <= 1);
      plugin().settings.min_face_size = value;
    }
  });
}

void trk_SetDefaultRotationMode(int mode) {
  // Keeps the turns within 0 to 3: 5 becomes 1, and -1 becomes 3.
  plugin().default_turns = mode & 3;
  plugin().settle();
  // A tracker that is following faces is left alone; the new default then waits for the next
  // restart that uses it, such as ClearImages().
  if (plugin().tracker && plugin().tracker->faces().empty()) plugin().tracker->reset(mode);
}

void trk_SetDefaultOrientation(int quarter_turns) { trk_SetDefaultRotationMode(quarter_turns); }
void trk_SetExpressionCalibration(int enable) { plugin().settings.adapt = enable != 0; }
void trk_SetQualityTradeoff(float quality) { plugin().settings.careful = quality >= 0.5f; }
// Switching off what is never on succeeds; only switching it on is an error. Tongue tracking does
// the same.
int trk_SetASYNCTrackFace(int enable) { return enable ? unsupported() : 1; }
int trk_SetTongueTracking(int enable) { return enable ? unsupported() : 1; }
void SetUseNativeCamera(int native) { trk_SetDefaultRotationMode(native ? 1 : 0); }

int SetImage(const void* pixels, int, int is_bgra, int width, int height) {
  return guarded([&] { plugin().take(borrow(pixels, checked_size(width, height), CV_8UC4), is_bgra != 0); });
}

int SetNV21Input(const void* nv21, int, int width, int height) {
  return guarded([&] {
    const cv::Size size = checked_size(width, height);
    // NV21 keeps one pair of colour values for each block of two by two pixels, so odd sizes do
    // not fit.
    require(width % 2 == 0 && height % 2 == 0);
    // The first width * height bytes are the brightness and make a grey picture by themselves, so
    // the colour conversion is skipped unless someone wants the output.
    if (!plugin().wants_output) return plugin().take(borrow(nv21, size, CV_8U), false);
    cv::Mat rgba;
    // The colour values follow as half as many rows again: a picture of 640 by 480 is read as 720
    // rows of 640 bytes.
    cv::cvtColor(borrow(nv21, {width, height * 3 / 2}, CV_8U), rgba, cv::COLOR_YUV2RGBA_NV21);
    plugin().take(rgba, false);
  });
}

int SetDualInput(const void* nv21, int, int flags, int width, int height) {
  return SetNV21Input(nv21, flags, width, height);
}

int SetImageTexId(int texture, int, int width, int height) {
  return guarded([&] {
    const cv::Mat rgba = read_texture(texture, checked_size(width, height));
    require(!rgba.empty());
    plugin().take(rgba, false);
  });
}

void ClearImages() { plugin().restart(plugin().default_turns); }
// Restarts half a turn from the present one: 1 becomes 3. settle() comes before the tracker is
// read, and without a tracker the turns are 0.
void trk_OnCameraChange() {
  plugin().settle();
  plugin().restart(plugin().tracker ? plugin().tracker->turns() + 2 : 0);
}
void SetPauseRender(int pause) { plugin().paused = pause != 0; }

// The lambda captures nothing, which lets it become a plain function pointer. Events other than
// TRK_EVENT_FRAME do nothing.
TrkRenderEvent trk_GetRenderEventFunc() {
  return [](int event) {
    if (event == TRK_EVENT_FRAME) guarded([] { plugin().process(); });
  };
}

int trk_IsTracking() { return static_cast<int>(plugin().results.faces.size()); }

// Fills exactly `count` values: a result of three is followed by a zero if four are asked for, and
// a longer one is cut off. An empty result counts as an error, and `values` is then left as it
// was.
int trk_GetFaceInfo(int face, float* values, int count, const char* name) {
  return guarded([&] {
    require(values && count >= 0 && name);
    const Face& found = face_in(face);
    std::vector<float> result = face_result(plugin().results, found, name);
    require(!result.empty());
    result.resize(count);
    std::ranges::copy(result, values);
  });
}

// Gives 0 if there is no such face, and sets the error too.
int trk_GetFaceIdentifier(int face) {
  int identifier = 0;
  guarded([&] { identifier = face_in(face).identifier(); });
  return identifier;
}

// Asking for the texture is what switches the output on, and SetNV21Input() converts to colour
// from then on.
int trk_GetOutputTextureId() {
  plugin().wants_output = true;
  return static_cast<int>(plugin().output_texture);
}

void SetFlipTexMarkX(int flip) { plugin().flip_x = flip != 0; }
void SetFlipTexMarkY(int flip) { plugin().flip_y = flip != 0; }
