#include <zandory/faceplugin.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>

#include "ratio.h"
#include "support/portrait.h"
#include "whole_search.h"

namespace Zandory::Bench {
namespace {

/// Two seconds that loop, of faces that sway and lean by `sway` times as much as a lively sitter, in the landscape
/// frames of a sensor. Each portrait sways with its own background, as though the camera moved.
std::vector<cv::Mat> clip_of(const std::vector<Sitter>& sitters, float sway = 1) {
  constexpr int length = 60;
  std::vector<cv::Mat> frames;
  for (int frame = 0; frame < length; ++frame) {
    const float phase = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / length;
    std::vector<Sitter> moved = sitters;
    for (Sitter& sitter : moved) {
      sitter.eyes += sway * 0.25f * sitter.width * Vec2(std::sin(phase), std::cos(phase));
      sitter.roll = sway * 15 * std::sin(phase);
    }
    frames.push_back(on_sensor(photograph(moved, 4), 1));
  }
  return frames;
}

/// The processor time that `work` takes on all of the process's threads, the tracker's own among them. On a shared
/// machine the time that passes also counts the waits for a free core.
double processor_milliseconds_of(const std::function<void()>& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  };
  const double began = now();
  work();
  return now() - began;
}

/// An iteration is the whole clip, since the search for new faces is spread over its frames.
void track(benchmark::State& state, const std::vector<Sitter>& sitters, double aim, float sway = 1) {
  const Bytes model = tracker_model();
  if (!trk_IsSetUp()) trk_Setup(model.data(), static_cast<int>(model.size()));
  trk_SetRuningMode(TRK_MODE_TRACK_FACE);
  trk_SetMaxFaces(4);
  ClearImages();

  const std::vector<cv::Mat> clip = clip_of(sitters, sway);
  WholeSearch search(photograph(sitters, 4));
  double slowest = 0;
  const auto mean_frame = [&] {
    double total = 0;
    for (const cv::Mat& frame : clip) {
      const double took = processor_milliseconds_of([&] {
        SetImage(frame.data, 0, 0, frame.cols, frame.rows);
        trk_GetRenderEventFunc()(TRK_EVENT_FRAME);
      });
      total += took;
      slowest = std::max(slowest, took);
    }
    return total / static_cast<double>(clip.size());
  };
  compare_timed(
      state, mean_frame, [&] { return processor_milliseconds_of([&] { search.run(); }); }, aim);

  state.counters["slowest_ms"] = slowest;
  if (trk_IsTracking() != std::ssize(sitters)) state.SkipWithError("the faces were not tracked");
}

void one_face_against_a_whole_search(benchmark::State& state) { track(state, {{}}, 1.0 / 16); }
ZANDORY_BENCH(one_face_against_a_whole_search, 9);

/// With a camera that stands still, the search passes over what has not changed.
void one_still_face_against_a_whole_search(benchmark::State& state) { track(state, {{}}, 1.0 / 16, 0); }
ZANDORY_BENCH(one_still_face_against_a_whole_search, 9);

void four_faces_against_a_whole_search(benchmark::State& state) {
  track(state, {{{180, 1000}, 120}, {{540, 1000}, 120}, {{180, 380}, 120}, {{540, 380}, 120}}, 1.0 / 5);
}
ZANDORY_BENCH(four_faces_against_a_whole_search, 9);

}  // namespace
}  // namespace Zandory::Bench
