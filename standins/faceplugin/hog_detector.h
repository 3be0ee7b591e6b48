// dlib's face detector, at one scale.
#pragma once

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/opencv/cv_image.h>

#include <initializer_list>
#include <vector>

#include "hog_features.h"

namespace FacePlugin {

/// Looks for faces with some of the filters of dlib's detector, at the scale of the picture alone. It finds the same
/// faces, with the same boxes and scores to the bit, as a `dlib::object_detector` of those filters that looks at one
/// level of its pyramid, in about half the time. One detector works for one thread at a time.
class HogDetector {
 public:
  /// With the filters of `trained` numbered in `filters`. A detection gives the place in `filters` of the one that
  /// found it.
  HogDetector(const dlib::frontal_face_detector& trained, std::initializer_list<unsigned long> filters);

  /// The faces that score at least `threshold` above each filter's own, best first, as dlib's detector gives them.
  std::vector<dlib::rect_detection> operator()(const dlib::cv_image<unsigned char>& picture, double threshold);

 private:
  using Scanner = dlib::scan_fhog_pyramid<dlib::pyramid_down<6>>;

  struct Filter {
    Scanner::fhog_filterbank bank;
    double bias = 0;
  };

  /// The score of the window at each cell, in `scores`; returns the cells that have a score.
  dlib::rectangle apply(const Filter& filter);

  Features features_;
  std::vector<Filter> filters_;
  dlib::test_box_overlap overlaps_;
  int cell_size_ = 0;
  long window_rows_ = 0, window_columns_ = 0;  // In cells.
  long padding_ = 0;
  dlib::array<dlib::array2d<float>> hog_;
  dlib::array2d<float> scores_, scratch_;
};

}  // namespace FacePlugin
