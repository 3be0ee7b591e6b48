#include "face_model.h"

#include <dlib/image_processing/shape_predictor.h>
#include <dlib/opencv/cv_image.h>

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>

#include "hog_detector.h"

namespace FacePlugin {
namespace {

using Grey = dlib::cv_image<unsigned char>;

// The five filters of dlib's detector, and the angle at which the last two were trained.
enum Filter { front, left, right, leaning_left, leaning_right };
constexpr float lean = 27 * std::numbers::pi_v<float> / 180;

/// Memory in pages of 2 MB, where the system gives them. A tree's leaf lies anywhere in the 65 MB of leaves, and in
/// pages of 4 KB nearly every leaf fetched would first wait for its page to be looked up, as the processor keeps only a
/// few thousand pages in mind.
class LargePages {
 public:
  explicit LargePages(size_t bytes) {
    constexpr size_t page = 2 << 20;
    bytes = (bytes + page - 1) / page * page;
    memory_.reset(std::aligned_alloc(page, bytes));
    if (!memory_) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(memory_.get(), bytes, MADV_HUGEPAGE);  // Only advice: without it the pages are small.
#endif
  }

  template <typename T>
  T* as() const {
    return static_cast<T*>(memory_.get());
  }

 private:
  struct Free {
    void operator()(void* memory) const { std::free(memory); }
  };
  std::unique_ptr<void, Free> memory_;
};

/// Reads bytes where they lie; the model is too large to copy lightly.
class MemoryStream : std::streambuf, public std::istream {
 public:
  explicit MemoryStream(std::span<const char> bytes) : std::istream(this) {
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
  }
};

/// The contents of a `dlib::shape_predictor`, which keeps them to itself. It rounds its answers to whole pixels, and it
/// spends most of its time waiting for one tree after another out of 65 MB. Here each level's trees lie side by side
/// in a few large blocks, with small splits, and `run` fetches them ahead.
struct Cascade {
  using Shape = dlib::matrix<float, 0, 1>;

  struct Split {
    std::uint16_t first, second;  // Of the feature pixels, whose difference is compared.
    float threshold;
  };

  /// One level's trees, all of one depth.
  struct Forest {
    size_t trees = 0, splits_in_tree = 0, leaves_in_tree = 0;
    std::vector<Split> splits;
    const float* leaves = nullptr;  // By tree, leaf and coordinate.

    /// Which leaf of `tree` the pixels lead to.
    size_t leaf_of(size_t tree, const std::vector<float>& pixels) const {
      const Split* split = splits.data() + tree * splits_in_tree;
      size_t at = 0;
      while (at < splits_in_tree) {
        // Without a branch, which would guess wrong as often as right.
        at = 2 * at + 2 - static_cast<size_t>(pixels[split[at].first] - pixels[split[at].second] > split[at].threshold);
      }
      return at - splits_in_tree;
    }
  };

  explicit Cascade(std::span<const char> bytes) {
    MemoryStream stream(bytes);
    int version = 0;
    dlib::deserialize(version, stream);
    if (version != 1) throw std::runtime_error("not a shape predictor");
    dlib::deserialize(initial_shape, stream);
    if (initial_shape.size() != 2L * landmark_count) throw std::runtime_error("not a model of 68 landmarks");
    std::vector<std::vector<dlib::impl::regression_tree>> trees;
    dlib::deserialize(trees, stream);
    dlib::deserialize(anchors, stream);
    dlib::deserialize(deltas, stream);
    size_t leaves = 0;
    for (const auto& level : trees) {
      for (const dlib::impl::regression_tree& tree : level) leaves += tree.leaf_values.size();
    }
    leaf_pages.emplace(leaves * initial_shape.size() * sizeof(float));
    float* free = leaf_pages->as<float>();
    for (const auto& level : trees) forests.push_back(packed(level, free));
  }

  /// Writes the leaves from `free` onwards, and moves it past them.
  Forest packed(const std::vector<dlib::impl::regression_tree>& trees, float*& free) const {
    Forest forest;
    forest.leaves = free;
    if (trees.empty()) return forest;
    forest.splits_in_tree = trees[0].splits.size();
    forest.leaves_in_tree = trees[0].leaf_values.size();
    for (const dlib::impl::regression_tree& tree : trees) {
      if (tree.splits.size() != forest.splits_in_tree || tree.leaf_values.size() != forest.splits_in_tree + 1) {
        throw std::runtime_error("a shape predictor of uneven trees");
      }
      for (const dlib::impl::split_feature& split : tree.splits) {
        if (std::max(split.idx1, split.idx2) > std::numeric_limits<std::uint16_t>::max()) {
          throw std::runtime_error("a shape predictor of too many feature pixels");
        }
        forest.splits.push_back(
            {static_cast<std::uint16_t>(split.idx1), static_cast<std::uint16_t>(split.idx2), split.thresh});
      }
      for (const Shape& leaf : tree.leaf_values) {
        if (leaf.size() != initial_shape.size()) throw std::runtime_error("a shape predictor of uneven leaves");
        free = std::copy(leaf.begin(), leaf.end(), free);
      }
      ++forest.trees;
    }
    return forest;
  }

  /// The shapes in `box` of each of `pieces`, whose corners are (0, 0) and (1, 1). Pieces that go through together
  /// share the wait for each tree's splits.
  std::vector<Shape> run(std::span<const Grey> pieces, const dlib::rectangle& box) const {
    constexpr size_t ahead = 8;
    const size_t coordinates = initial_shape.size();
    std::vector<Shape> shapes(pieces.size(), initial_shape);
    std::vector<std::vector<float>> pixels(pieces.size());
    std::vector<std::vector<const float*>> leaves(pieces.size());
    for (size_t level = 0; level < forests.size(); ++level) {
      const Forest& forest = forests[level];
      for (size_t piece = 0; piece < pieces.size(); ++piece) {
        dlib::impl::extract_feature_pixel_values(pieces[piece], box, shapes[piece], initial_shape, anchors[level],
                                                 deltas[level], pixels[piece]);
        leaves[piece].resize(forest.trees);
      }
      const size_t tree_leaves = forest.leaves_in_tree * coordinates;
      for (size_t tree = 0; tree < forest.trees; ++tree) {
        if (tree + ahead < forest.trees) {
          prefetch(std::span(forest.splits.data() + (tree + ahead) * forest.splits_in_tree, forest.splits_in_tree));
        }
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
          leaves[piece][tree] = &forest.leaves[tree * tree_leaves + forest.leaf_of(tree, pixels[piece]) * coordinates];
          __builtin_prefetch(leaves[piece][tree]);
        }
      }
      for (size_t piece = 0; piece < pieces.size(); ++piece) {
        float* shape = shapes[piece].begin();
        const std::vector<const float*>& found = leaves[piece];
        for (size_t tree = 0; tree < found.size(); ++tree) {
          if (tree + ahead < found.size()) prefetch(std::span(found[tree + ahead], coordinates));
          const float* leaf = found[tree];
          for (size_t i = 0; i < coordinates; ++i) shape[i] += leaf[i];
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
  std::optional<LargePages> leaf_pages;
  std::vector<Forest> forests;
  std::vector<std::vector<unsigned long>> anchors;
  std::vector<std::vector<dlib::vector<float, 2>>> deltas;
};

Point point_of(const Cascade::Shape& shape, int index) { return {shape(2L * index), shape(2L * index + 1)}; }

}  // namespace

/// The detectors use only some of the filters, and look at one scale: the tracker chooses the scales.
struct FaceModel::Dlib {
  Dlib(std::span<const char> bytes, const dlib::frontal_face_detector& whole)
      : cascade(bytes), tilted(whole, {front, leaning_left, leaning_right}), turned(whole, {front, left, right}) {}

  Cascade cascade;
  HogDetector tilted, turned;
};

FaceModel::FaceModel(std::span<const char> bytes)
    : dlib_(std::make_unique<Dlib>(bytes, dlib::get_frontal_face_detector())) {
  const auto centred = [&](int index) { return point_of(dlib_->cascade.initial_shape, index) - Point(0.5f, 0.5f); };
  for (int i = 0; i < landmark_count; ++i) {
    mean_shape_[i] = (centred(i) - std::conj(centred(opposite_landmark[i]))) / 2.0f;
  }
}

FaceModel::FaceModel(FaceModel&&) noexcept = default;
FaceModel& FaceModel::operator=(FaceModel&&) noexcept = default;
FaceModel::~FaceModel() = default;

std::vector<Detection> FaceModel::detect(const cv::Mat& piece, Views views, float threshold) {
  const std::vector<dlib::rect_detection> hits =
      (views == Views::tilted ? dlib_->tilted : dlib_->turned)(Grey(piece), threshold);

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
