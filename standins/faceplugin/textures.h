// The plug-in's few dealings with OpenGL. They need the caller's context and leave its bindings as they were.
#pragma once

#include <opencv2/core/mat.hpp>

namespace FacePlugin {

/// Replaces the pixels of `texture`, which is made first if it is 0.
void upload_texture(unsigned& texture, const cv::Mat& rgba);

/// Empty if `texture` cannot be read.
cv::Mat read_texture(unsigned texture, cv::Size size);

}  // namespace FacePlugin
