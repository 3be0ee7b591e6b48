// Expressions pulled on a still face: its landmarks move, and the picture follows them triangle by triangle.
#pragma once

#include <array>
#include <opencv2/core/mat.hpp>

namespace Zandory {

/// `wink` shuts the face's own left eye; `eyes_down` lowers the upper lids over eyes that look down and stay open;
/// `turn_right` turns the head 20 degrees towards the picture's right, as far as a flat picture can; `talk` opens the
/// jaw a third as far as `jaw_open`, as a word does.
enum class Pull { none, blink, wink, eyes_down, turn_right, jaw_open, talk, pucker, smile, brows_up };

/// The 68 points of dlib's model, in pixels from the top left.
using Landmarks = std::array<cv::Point2f, 68>;

/// Those of the one face in a grey picture, as dlib's detector and model find them. One thread at a time.
Landmarks find_landmarks(const cv::Mat& grey);

/// `grey`, whose face has the landmarks `rest`, with that face pulling `pull`. Raised brows leave `spectacles` still.
cv::Mat pull_face(const cv::Mat& grey, const Landmarks& rest, Pull pull, bool spectacles = false);

}  // namespace Zandory
