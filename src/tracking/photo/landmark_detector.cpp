/*
 * Turns a picture into a grey copy at the search scale, and runs dlib's face detector and landmark
 * model on that copy. The search is split into closures that the caller may run in any order;
 * their finds go back through one merge, which drops repeats. Boxes and points are divided by the
 * scale on the way out and multiplied by it on the way in, so callers deal in the picture's own
 * pixels. The models are shared by all detectors and read without being changed.
 */
#include "tracking/photo/landmark_detector.h"

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>
#include <dlib/image_transforms/interpolation.h>

#include <map>

#include "platform/core/global.h"

namespace Zandory {
namespace {

using Grey = dlib::array2d<unsigned char>;
using Detector = dlib::frontal_face_detector;

/// A picture of fewer pixels is searched whole, in one piece.
constexpr long one_piece = 600'000;
/// The pyramid's levels that a cut piece searches: its faces are at most 80 × (6/5)^4, 166 pixels wide, and a face
/// that large lies whole in one of the overlapping pieces.
constexpr unsigned long fine_levels = 5;
// Neighbouring pieces share this many pixels, half on each side of the cut. It has to exceed the
// 166 pixels of the widest face a cut piece looks for, or a face on a cut could be whole in
// neither piece.
constexpr long overlap = 224;
constexpr int cut_pieces = 3;

// The member order matters: the second detector is built from the first, which must exist by then.
struct Models {
  Detector detector = dlib::get_frontal_face_detector();
  /// The same filters, looking only for the smallest faces.
  Detector fine = [this] {
    Detector::image_scanner_type scanner;
    scanner.copy_configuration(detector.get_scanner());
    scanner.set_max_pyramid_levels(fine_levels);
    std::vector<Detector::feature_vector_type> filters;
    for (unsigned long i = 0; i < detector.num_detectors(); ++i) filters.push_back(detector.get_w(i));
    return Detector(scanner, detector.get_overlap_tester(), filters);
  }();
  std::map<std::string, std::shared_ptr<const dlib::shape_predictor>> predictors;
};

// The entry is filled after the file has been read in full. When reading throws, it stays null and
// the next call tries again.
std::shared_ptr<const dlib::shape_predictor> predictor_at(const std::string& path) {
  std::shared_ptr<const dlib::shape_predictor>& known = global<Models>().predictors[path];
  if (!known) {
    auto predictor = std::make_shared<dlib::shape_predictor>();
    dlib::deserialize(path) >> *predictor;
    known = std::move(predictor);
  }
  return known;
}

/// Top row first, each pixel the mean of `factor` by `factor` of the picture's laid over `behind`.
Grey reduced_to_grey(const Image& picture, int factor, Color behind) {
  // The sum of the three channels, 0 to 765, to match the sums of the pixels below.
  const int under = static_cast<int>(std::lround(255 * (behind.r + behind.g + behind.b)));
  // Whole division leaves out an incomplete last block: 1001 columns at a factor of 2 give 500.
  Grey grey(picture.size.height / factor, picture.size.width / factor);
  for (long row = 0; row < grey.nr(); ++row) {
    for (long column = 0; column < grey.nc(); ++column) {
      int sum = 0;
      for (long y = row * factor; y < (row + 1) * factor; ++y) {
        // The picture's rows are stored bottom first, so row y from the top is read at height - 1
        // - y.
        const std::uint8_t* pixel =
            &picture.rgba[4 * ((picture.size.height - 1 - y) * picture.size.width + column * factor)];
        for (int x = 0; x < factor; ++x, pixel += 4) {
          // Blends by alpha, and the 127 rounds to nearest. A fully transparent pixel over white
          // gives 765, whatever its own colour.
          sum += ((pixel[0] + pixel[1] + pixel[2]) * pixel[3] + under * (255 - pixel[3]) + 127) / 255;
        }
      }
      grey[row][column] = static_cast<unsigned char>(sum / (3 * factor * factor));
    }
  }
  return grey;
}

/// Shrunk by whole steps first, since a bilinear resize skips pixels when it shrinks by more than half.
Grey search_picture(const Image& picture, float scale, Color behind) {
  // For 1000 pixels at a scale of 0.4 the factor is 2: the mean gives 500, and the resize below
  // brings that to 400. A scale above 1 keeps the factor at 1 and leaves the enlarging to the
  // resize.
  const int factor = std::max(1, static_cast<int>(1 / scale));
  Grey reduced = reduced_to_grey(picture, factor, behind);
  const long width = std::lround(picture.size.width * scale), height = std::lround(picture.size.height * scale);
  if (width == reduced.nc() && height == reduced.nr()) return reduced;
  Grey resized(std::max(1L, height), std::max(1L, width));
  dlib::resize_image(reduced, resized);
  return resized;
}

// The offset is in searched pixels, so it is added before the division: a box at 50 in a piece
// that begins at 400, with a scale of 0.5, lies at 900 in the picture.
LandmarkDetector::Found found(const dlib::rect_detection& detection, Vec2 offset, float scale) {
  const dlib::rectangle& box = detection.rect;
  const Vec4 face = Vec4(box.left() + offset.x, box.top() + offset.y, box.width(), box.height()) / scale;
  return {{face.x, face.y, face.z, face.w}, detection.detection_confidence};
}

// Takes the detector by value because a run changes it: it loads the picture into its scanner.
// Pieces on different threads therefore need a copy each.
std::vector<LandmarkDetector::Found> search(Detector detector, const Grey& grey, Vec2 offset, float scale) {
  std::vector<dlib::rect_detection> detections;
  detector(grey, detections);
  std::vector<LandmarkDetector::Found> faces;
  for (const dlib::rect_detection& detection : detections) faces.push_back(found(detection, offset, scale));
  return faces;
}

}  // namespace

struct LandmarkDetector::State {
  std::shared_ptr<const dlib::shape_predictor> predictor;
  float scale;
  std::shared_ptr<const Grey> grey;
};

LandmarkDetector::LandmarkDetector(const std::string& model_path, const Image& picture, float scale, Color behind) {
  state_ = std::make_unique<State>(
      State{predictor_at(model_path), scale, std::make_shared<const Grey>(search_picture(picture, scale, behind))});
}

LandmarkDetector::~LandmarkDetector() = default;

std::vector<LandmarkDetector::Piece> LandmarkDetector::pieces() const {
  // Locals, so that the closures capture the shared picture and not this object, and may outlive
  // it.
  const std::shared_ptr<const Grey> grey = state_->grey;
  const float scale = state_->scale;
  if (grey->size() == 0) return {};
  const Models& models = global<Models>();
  if (grey->size() <= one_piece)
    return {[=, detector = models.detector] { return search(detector, *grey, {}, scale); }};

  // The larger faces in a picture of half the size, and the smaller in overlapping pieces of the whole: each about
  // as costly as the others.
  std::vector<Piece> pieces{[=, detector = models.detector] {
    Grey half(grey->nr() / 2, grey->nc() / 2);
    dlib::resize_image(*grey, half);
    // The true ratio of the widths, not 0.5, since an odd width loses a column: 1001 becomes 500.
    return search(detector, half, {}, scale * static_cast<float>(half.nc()) / static_cast<float>(grey->nc()));
  }};
  // Cuts across the longer side. A length of 1500 gives the ranges 0 to 612, 388 to 1112 and 888
  // to 1500.
  const bool across = grey->nc() > grey->nr();
  const long length = across ? grey->nc() : grey->nr();
  for (int i = 0; i < cut_pieces; ++i) {
    const long first = std::max(0L, length * i / cut_pieces - overlap / 2);
    const long last = std::min(length, length * (i + 1) / cut_pieces + overlap / 2);
    pieces.push_back([=, detector = models.fine] {
      // A dlib rectangle includes its right and bottom edges, hence the - 1.
      const dlib::rectangle part = across ? dlib::rectangle(first, 0, last - 1, grey->nr() - 1)
                                          : dlib::rectangle(0, first, grey->nc() - 1, last - 1);
      Grey cut;
      dlib::assign_image(cut, dlib::sub_image(*grey, part));
      return search(detector, cut, Vec2(part.left(), part.top()), scale);
    });
  }
  return pieces;
}

std::vector<Rect> LandmarkDetector::merged(const std::vector<std::vector<Found>>& finds) const {
  std::vector<Found> all;
  for (const std::vector<Found>& piece : finds) all.insert(all.end(), piece.begin(), piece.end());
  // The likeliest come first, so that the loop below keeps the best of several finds of one face.
  std::ranges::stable_sort(all, std::greater{}, &Found::score);
  // As the detector itself keeps the likelier of two faces that overlap.
  const dlib::test_box_overlap& overlaps = global<Models>().detector.get_overlap_tester();
  const auto box = [](const Rect& face) {
    return dlib::rectangle(std::lround(face.x), std::lround(face.y), std::lround(face.x + face.width) - 1,
                           std::lround(face.y + face.height) - 1);
  };
  std::vector<Rect> faces;
  for (const Found& candidate : all) {
    // Compares with kept faces alone: a candidate that overlaps just a dropped one still stays.
    if (std::ranges::none_of(faces, [&](const Rect& kept) { return overlaps(box(kept), box(candidate.face)); })) {
      faces.push_back(candidate.face);
    }
  }
  return faces;
}

std::vector<Rect> LandmarkDetector::find_faces() const {
  std::vector<std::vector<Found>> finds;
  for (const Piece& piece : pieces()) finds.push_back(piece());
  return merged(finds);
}

std::vector<Vec2> LandmarkDetector::landmarks(const Rect& face) const {
  // Into the pixels of the grey copy, with the far edge included: 100 to 300 at a scale of 0.5
  // becomes 50 to 149.
  const glm::ivec2 low(glm::round(face.min() * state_->scale)), high(glm::round(face.max() * state_->scale) - 1.0f);
  const dlib::full_object_detection shape =
      (*state_->predictor)(*state_->grey, dlib::rectangle(low.x, low.y, high.x, high.y));
  std::vector<Vec2> points;
  for (unsigned long i = 0; i < shape.num_parts(); ++i)
    points.push_back(Vec2(shape.part(i).x(), shape.part(i).y()) / state_->scale);
  return points;
}

}  // namespace Zandory
