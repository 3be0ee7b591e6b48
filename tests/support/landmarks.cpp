/*
 * Finds the landmarks of the one face in a grey picture with dlib's detector and shape predictor,
 * and gives them in the picture's own pixels although both work on an enlarged copy.
 */
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>
#include <dlib/opencv/cv_image.h>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

#include "support/pulls.h"

namespace Zandory {

Landmarks find_landmarks(const cv::Mat& grey) {
  // Portraits are small: the detector misses faces under 80 pixels.
  constexpr int enlarged = 2;
  cv::Mat large;
  cv::resize(grey, large, {}, enlarged, enlarged, cv::INTER_CUBIC);
  // Wraps the pixels of `large` without copying them, so `large` must outlive it.
  const dlib::cv_image<unsigned char> image(large);

  static dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
  static const dlib::shape_predictor model = [] {
    dlib::shape_predictor loaded;
    dlib::deserialize(ZANDORY_CONTENT_DIR "/packaged/sp_human_face_68.dat") >> loaded;
    return loaded;
  }();
  const std::vector<dlib::rectangle> faces = detector(image);
  if (faces.size() != 1) throw std::runtime_error("a portrait shows one face");
  const dlib::full_object_detection shape = model(image, faces[0]);

  Landmarks landmarks;
  for (size_t i = 0; i < landmarks.size(); ++i) {
    // Back to the scale of `grey`: a part at (300, 210) becomes (150, 105).
    landmarks[i] = cv::Point2f(shape.part(i).x(), shape.part(i).y()) / enlarged;
  }
  return landmarks;
}

}  // namespace Zandory
