// Cutting pieces out of a grey picture.
#pragma once

#include <opencv2/core/mat.hpp>

namespace FacePlugin {

/// The piece of `size` whose pixel (x, y) lies at `to_picture` * (x, y, 1) in the grey `picture`, sampled between its
/// pixels and with its edge repeated beyond it: the same to the bit as `cv::warpAffine` with `cv::INTER_LINEAR`,
/// `cv::WARP_INVERSE_MAP` and `cv::BORDER_REPLICATE`. A piece whose rows lie along the picture's rows or its columns,
/// as the search's do, takes half the time.
cv::Mat warp(const cv::Mat& picture, const cv::Matx23f& to_picture, cv::Size size);

}  // namespace FacePlugin
