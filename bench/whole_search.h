#pragma once

#include <memory>
#include <opencv2/core/mat.hpp>

namespace Zandory::Bench {

/// dlib's own search of a whole grey frame: what tracking would cost if every frame were taken afresh.
class WholeSearch {
 public:
  explicit WholeSearch(cv::Mat frame);
  ~WholeSearch();

  void run();

 private:
  struct Detector;
  std::unique_ptr<Detector> detector_;
  cv::Mat frame_;
};

}  // namespace Zandory::Bench
