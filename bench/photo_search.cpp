#include <algorithm>
#include <future>

#include "phone/content.h"
#include "ratio.h"
#include "support/photos.h"
#include "support/portrait.h"
#include "tracking/photo/landmark_detector.h"
#include "tracking/photo/shown_photo.h"
#include "whole_search.h"

namespace Zandory::Bench {
namespace {

/// Four faces, in a photo of `size`, each an eighth of its width.
std::vector<Sitter> four_in(Size size) {
  std::vector<Sitter> sitters;
  for (int i = 0; i < 4; ++i) {
    const int column = i % 2, row = i / 2;
    const Vec2 place((0.25f + 0.5f * static_cast<float>(column)) * static_cast<float>(size.width),
                     (0.3f + 0.4f * static_cast<float>(row)) * static_cast<float>(size.height));
    sitters.push_back({place, static_cast<float>(size.width) / 8});
  }
  return sitters;
}

/// What "Photo Avatar" does from the photo's file to the count that it tells the host, on a screen of 720 by 1280:
/// decoding, the search, each of its pieces on a thread of its own as on `Loom`'s workers, and the landmarks of each
/// face. Without `at_once` the pieces run one after another, on this thread. It leaves out the frames that the scene
/// draws meanwhile, and the pose solves.
int photo_to_count(const Bytes& file, bool at_once = true) {
  static const std::string model = Host::content_folder() / "packaged/sp_human_face_68.dat";
  const Image photo = decode_photo(file);
  const ShownPhoto shown{{photo.size.width, photo.size.height}, {720, 1280}};
  const LandmarkDetector detector(model, photo, shown.search_scale(LandmarkDetector::smallest_face), black);
  std::vector<std::future<std::vector<LandmarkDetector::Found>>> running;
  for (const LandmarkDetector::Piece& piece : detector.pieces()) {
    running.push_back(std::async(at_once ? std::launch::async : std::launch::deferred, piece));
  }
  std::vector<std::vector<LandmarkDetector::Found>> finds;
  for (auto& piece : running) finds.push_back(piece.get());
  const std::vector<Rect> faces = detector.merged(finds);
  for (const Rect& face : faces) detector.landmarks(face);
  return static_cast<int>(faces.size());
}

/// Against dlib's plain search of the photo, in grey at its own size.
void search_photo(benchmark::State& state, Size size, double aim) {
  const cv::Mat grey = photograph(four_in(size), 4, size);
  const cv::Mat rgba = on_sensor(grey, 0);
  Image image(size);
  image.rgba.assign(rgba.datastart, rgba.dataend);
  const Bytes file = jpeg_of(image);
  WholeSearch plain(grey);
  int faces = 0;
  compare(
      state, [&] { faces = photo_to_count(file); }, [&] { plain.run(); }, aim);
  state.counters["faces"] = faces;
  state.counters["plain_faces"] = static_cast<double>(plain.run());
  const auto median_of_three = [](const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) times.push_back(milliseconds_of(work));
    std::ranges::sort(times);
    return times[1];
  };
  state.counters["one_thread_ms"] = median_of_three([&] { photo_to_count(file, false); });
  state.counters["decoding_ms"] = median_of_three([&] { decode_photo(file); });
  if (faces != 4) state.SkipWithError("not every face was found");
}

/// As saved from a chat: its faces are too small for the plain search, which finds none.
void photo_of_300_against_a_plain_search(benchmark::State& state) { search_photo(state, {300, 400}, 16); }
ZANDORY_BENCH(photo_of_300_against_a_plain_search, 9);

void photo_of_1000_against_a_plain_search(benchmark::State& state) { search_photo(state, {1000, 750}, 2); }
ZANDORY_BENCH(photo_of_1000_against_a_plain_search, 9);

/// As a phone's camera takes it: the search costs what it costs at the size that the screen shows.
void photo_of_4000_against_a_plain_search(benchmark::State& state) { search_photo(state, {4000, 3000}, 0.5); }
ZANDORY_BENCH(photo_of_4000_against_a_plain_search, 5);

}  // namespace
}  // namespace Zandory::Bench
