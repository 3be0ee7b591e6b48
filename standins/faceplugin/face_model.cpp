#include "face_model.h"

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>
#include <dlib/opencv/cv_image.h>

#include <numbers>

namespace FacePlugin {
namespace {

using Detector = dlib::frontal_face_detector;
using Grey = dlib::cv_image<unsigned char>;

// The five filters of dlib's detector, and the angle at which the last two were trained.
enum Filter { front, left, right, leaning_left, leaning_right };
constexpr float lean = 27 * std::numbers::pi_v<float> / 180;

/// A detector that uses only `filters` and looks at one scale: the tracker chooses the scales.
Detector narrowed(const Detector& whole, std::initializer_list<Filter> filters) {
  Detector::image_scanner_type scanner;
  scanner.copy_configuration(whole.get_scanner());
  scanner.set_max_pyramid_levels(1);
  std::vector<Detector::feature_vector_type> weights;
  for (Filter filter : filters) weights.push_back(whole.get_w(filter));
  return {scanner, whole.get_overlap_tester(), weights};
}

/// Reads bytes where they lie; the model is too large to copy lightly.
class MemoryStream : std::streambuf, public std::istream {
 public:
  explicit MemoryStream(std::span<const char> bytes) : std::istream(this) {
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
  }
};

/// The contents of a `dlib::shape_predictor`, which keeps them to itself. It rounds its answers to whole pixels, and it
/// spends most of its time waiting for one tree after another out of 65 MB; `run` fetches them ahead.
struct Cascade {
  using Shape = dlib::matrix<float, 0, 1>;

  explicit Cascade(std::span<const char> bytes) {
    MemoryStream stream(bytes);
    int version = 0;
    dlib::deserialize(version, stream);
    if (version != 1) throw std::runtime_error("not a shape predictor");
    dlib::deserialize(initial_shape, stream);
    if (initial_shape.size() != 2L * landmark_count) throw std::runtime_error("not a model of 68 landmarks");
    dlib::deserialize(forests, stream);
    dlib::deserialize(anchors, stream);
    dlib::deserialize(deltas, stream);
  }

  /// The shapes in `box` of each of `pieces`, whose corners are (0, 0) and (1, 1). Pieces that go through together
  /// share the wait for each tree, which is most of the time that one takes.
  std::vector<Shape> run(std::span<const Grey> pieces, const dlib::rectangle& box) const {
    constexpr size_t ahead = 8;
    std::vector<Shape> shapes(pieces.size(), initial_shape);
    std::vector<std::vector<float>> pixels(pieces.size());
    std::vector<std::vector<const Shape*>> leaves(pieces.size());
    for (size_t level = 0; level < forests.size(); ++level) {
      const auto& trees = forests[level];
      for (size_t piece = 0; piece < pieces.size(); ++piece) {
        dlib::impl::extract_feature_pixel_values(pieces[piece], box, shapes[piece], initial_shape, anchors[level],
                                                 deltas[level], pixels[piece]);
        leaves[piece].resize(trees.size());
      }
      for (size_t i = 0; i < trees.size(); ++i) {
        if (i + ahead < trees.size()) prefetch(std::span(trees[i + ahead].splits));
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
          unsigned long leaf_index = 0;
          leaves[piece][i] = &trees[i](pixels[piece], leaf_index);
          __builtin_prefetch(leaves[piece][i]);
        }
      }
      for (size_t piece = 0; piece < pieces.size(); ++piece) {
        const std::vector<const Shape*>& found = leaves[piece];
        for (size_t i = 0; i < found.size(); ++i) {
          if (i + ahead < found.size()) prefetch(std::span(found[i + ahead]->begin(), found[i + ahead]->end()));
          std::transform(found[i]->begin(), found[i]->end(), shapes[piece].begin(), shapes[piece].begin(), std::plus{});
        }
      }
    }
    return shapes;
  }

  template <typename T>
  static void prefetch(std::span<T> values) {
    constexpr size_t cache_line = 64;
    const auto bytes = std::as_bytes(values);
    for (size_t at = 0; at < bytes.size(); at += cache_line) __builtin_prefetch(&bytes[at]);
  }

  Shape initial_shape;
  std::vector<std::vector<dlib::impl::regression_tree>> forests;
  std::vector<std::vector<unsigned long>> anchors;
  std::vector<std::vector<dlib::vector<float, 2>>> deltas;
};

Point point_of(const Cascade::Shape& shape, int index) { return {shape(2L * index), shape(2L * index + 1)}; }

}  // namespace

struct FaceModel::Dlib {
  Cascade cascade;
  Detector tilted, turned;
};

FaceModel::FaceModel(std::span<const char> bytes) : dlib_(std::make_unique<Dlib>(Cascade(bytes))) {
  const Detector whole = dlib::get_frontal_face_detector();
  dlib_->tilted = narrowed(whole, {front, leaning_left, leaning_right});
  dlib_->turned = narrowed(whole, {front, left, right});

  const auto centred = [&](int index) { return point_of(dlib_->cascade.initial_shape, index) - Point(0.5f, 0.5f); };
  for (int i = 0; i < landmark_count; ++i) {
    mean_shape_[i] = (centred(i) - std::conj(centred(opposite_landmark[i]))) / 2.0f;
  }
}

FaceModel::FaceModel(FaceModel&&) noexcept = default;
FaceModel& FaceModel::operator=(FaceModel&&) noexcept = default;
FaceModel::~FaceModel() = default;

std::vector<Detection> FaceModel::detect(const cv::Mat& piece, Views views, float threshold) {
  std::vector<dlib::rect_detection> hits;
  (views == Views::tilted ? dlib_->tilted : dlib_->turned)(Grey(piece), hits, threshold);

  constexpr std::array<float, 3> tilts{0, -lean, lean};
  std::vector<Detection> detections;
  for (const dlib::rect_detection& hit : hits) {
    const dlib::dpoint centre = dlib::dcenter(hit.rect);
    const float angle = views == Views::tilted ? tilts[hit.weight_index] : 0;
    detections.push_back({{Point(centre.x(), centre.y()), std::polar<float>(face_size, angle)},
                          static_cast<float>(hit.detection_confidence)});
  }
  return detections;
}

std::vector<Landmarks> FaceModel::predict(std::span<const cv::Mat> pieces, int margin) const {
  if (pieces.empty()) return {};
  std::vector<Grey> greys;
  for (const cv::Mat& piece : pieces) greys.emplace_back(piece);
  const int far = pieces[0].cols - 1 - margin;
  std::vector<Landmarks> found;
  for (const Cascade::Shape& shape : dlib_->cascade.run(greys, dlib::rectangle(margin, margin, far, far))) {
    Landmarks& landmarks = found.emplace_back();
    for (int i = 0; i < landmark_count; ++i) {
      landmarks[i] = Point(margin, margin) + point_of(shape, i) * static_cast<float>(far - margin);
    }
  }
  return found;
}

}  // namespace FacePlugin
