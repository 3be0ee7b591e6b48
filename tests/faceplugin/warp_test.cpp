#include <gmock/gmock.h>

#include <complex>
#include <opencv2/imgproc.hpp>

#include "faceplugin/warp.h"
#include "support/portrait.h"

namespace Zandory {
namespace {

TEST(Warp, CutsWhatOpenCvCutsToTheBit) {
  struct Case {
    std::complex<float> step;  // In the picture, for a pixel to the right in the piece.
    cv::Point2f origin;        // Of the piece's top left pixel.
    cv::Size size;
  };
  const cv::Mat picture = photograph({{}}, 4);
  std::vector<Case> cases;
  for (const std::complex<float> direction : {std::complex<float>(1, 0), {0, 1}, {-1, 0}, {0, -1}}) {
    for (const float scale : {0.87f, 1.0f, 1.233f, 1.6999f}) {
      const std::complex<float> step = direction * scale;
      // Inside, across every edge, wholly outside, and small enough for a line of one.
      cases.push_back({step, {100.3f, 200.7f}, {231, 77}});
      cases.push_back({step, {-40.5f, 1250.25f}, {400, 95}});
      cases.push_back({step, {700.125f, -30}, {66, 310}});
      cases.push_back({step, {-500, 3000}, {17, 9}});
      cases.push_back({step, {360, 640}, {1, 1}});
    }
  }
  cases.push_back({std::polar(1.3f, 0.4f), {300, 500}, {120, 90}});  // Turned: OpenCV's own.
  for (const Case& c : cases) {
    const cv::Matx23f to_picture(c.step.real(), -c.step.imag(), c.origin.x, c.step.imag(), c.step.real(), c.origin.y);
    cv::Mat expected;
    cv::warpAffine(picture, expected, to_picture, c.size, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                   cv::BORDER_REPLICATE);
    const cv::Mat cut = FacePlugin::warp(picture, to_picture, c.size);
    ASSERT_EQ(cut.size(), expected.size());
    EXPECT_EQ(cv::countNonZero(cut != expected), 0) << "a step of " << c.step << " from " << c.origin;
  }
}

}  // namespace
}  // namespace Zandory
