#pragma once

#include <cstddef>
#include <memory>
#include <opencv2/core/mat.hpp>

namespace Zandory::Bench {

/// dlib's own search of a whole grey frame: what tracking would cost if every frame were taken afresh.
class WholeSearch {
 public:
  explicit WholeSearch(cv::Mat frame);
  ~WholeSearch();

  /// How many faces it found.
  std::size_t run();

 private:
  struct Detector;
  std::unique_ptr<Detector> detector_;
  cv::Mat frame_;
};

}  // namespace Zandory::Bench
