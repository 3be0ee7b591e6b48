// The detector's features, filters and choices against dlib's own, which they must match to the bit: the tracker's
// results are tuned on dlib's, and a rounding apart can move a fit.
#include <gmock/gmock.h>

#include <opencv2/imgproc.hpp>

#include "faceplugin/hog_detector.h"
#include "support/portrait.h"

namespace Zandory {
namespace {

using Grey = dlib::cv_image<unsigned char>;

/// Pieces of photographs as the search and the fits cut them: two faces at several sizes, one leaning, on a plain
/// wall and in grain; pieces too small for a window or for a cell; widths that leave dlib columns to take one by one.
std::vector<cv::Mat> pieces() {
  const Sitter leaning{.eyes = {220, 420}, .width = 200, .roll = 25, .person = Person::officer};
  const std::vector<cv::Mat> frames{photograph({{}, leaning}), photograph({{}, leaning}, 6)};
  std::vector<cv::Mat> cut;
  for (const cv::Mat& frame : frames) {
    for (const double scale : {0.2, 0.29, 0.41, 0.6}) {
      cv::Mat smaller;
      cv::resize(frame, smaller, {}, scale, scale, cv::INTER_AREA);
      cut.push_back(smaller);
      cut.push_back(smaller(cv::Rect(3, 5, smaller.cols - 10, std::min(smaller.rows - 5, 97))).clone());
    }
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(7, 40), cv::Size(17, 23), cv::Size(40, 97)}) {
      cut.push_back(frame(cv::Rect({300, 500}, size)).clone());
    }
  }
  return cut;
}

TEST(HogFeatures, AreDlibsToTheBit) {
  struct Case {
    int cell_size, row_padding, column_padding;
  };
  FacePlugin::FeatureRoom room;  // Kept from piece to piece, as the detector keeps it.
  for (const Case& sizes : {Case{8, 10, 10}, Case{8, 1, 1}, Case{4, 3, 6}}) {
    for (const cv::Mat& piece : pieces()) {
      dlib::array<dlib::array2d<float>> dlibs, ours;
      dlib::extract_fhog_features(Grey(piece), dlibs, sizes.cell_size, sizes.row_padding, sizes.column_padding);
      FacePlugin::extract_features(piece.data, static_cast<long>(piece.step), piece.rows, piece.cols, room, ours,
                                   sizes.cell_size, sizes.row_padding, sizes.column_padding);
      ASSERT_EQ(ours.size(), dlibs.size());
      for (size_t plane = 0; plane < dlibs.size(); ++plane) {
        ASSERT_EQ(ours[plane].nr(), dlibs[plane].nr());
        ASSERT_EQ(ours[plane].nc(), dlibs[plane].nc());
        const auto bytes = static_cast<size_t>(dlibs[plane].size()) * sizeof(float);
        EXPECT_TRUE(bytes == 0 || std::memcmp(&ours[plane][0][0], &dlibs[plane][0][0], bytes) == 0)
            << "plane " << plane << " of a piece of " << piece.cols << " by " << piece.rows << ", cells of "
            << sizes.cell_size;
      }
    }
  }
}

TEST(HogDetector, FindsWhatDlibsDetectorFinds) {
  const dlib::frontal_face_detector whole = dlib::get_frontal_face_detector();
  for (const auto& filters : {std::vector<unsigned long>{0, 3, 4}, std::vector<unsigned long>{0, 1, 2}}) {
    dlib::frontal_face_detector::image_scanner_type scanner;
    scanner.copy_configuration(whole.get_scanner());
    scanner.set_max_pyramid_levels(1);
    std::vector<dlib::frontal_face_detector::feature_vector_type> weights;
    for (const unsigned long filter : filters) weights.push_back(whole.get_w(filter));
    dlib::frontal_face_detector dlibs(scanner, whole.get_overlap_tester(), weights);
    FacePlugin::HogDetector ours(whole, {filters[0], filters[1], filters[2]});

    size_t found = 0;
    for (const cv::Mat& piece : pieces()) {
      // Lenient enough to see much that is not a face.
      std::vector<dlib::rect_detection> expected;
      dlibs(Grey(piece), expected, -2.5);
      const std::vector<dlib::rect_detection> seen = ours(Grey(piece), -2.5);
      ASSERT_EQ(seen.size(), expected.size()) << piece.cols << " by " << piece.rows;
      for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].rect, expected[i].rect);
        EXPECT_EQ(seen[i].weight_index, expected[i].weight_index);
        EXPECT_EQ(seen[i].detection_confidence, expected[i].detection_confidence);
      }
      found += seen.size();
    }
    EXPECT_GT(found, 20U) << found;
  }
}

}  // namespace
}  // namespace Zandory
