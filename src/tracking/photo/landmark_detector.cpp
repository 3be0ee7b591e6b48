#include "tracking/photo/landmark_detector.h"

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>

#include <map>

#include "platform/core/global.h"

namespace Zandory {
namespace {

/// The search's time and memory grow with the picture, so a larger one is first reduced.
constexpr int longest_side = 2048;

struct Models {
  dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
  std::map<std::string, std::shared_ptr<const dlib::shape_predictor>> predictors;
};

std::shared_ptr<const dlib::shape_predictor> predictor_at(const std::string& path) {
  std::shared_ptr<const dlib::shape_predictor>& known = global<Models>().predictors[path];
  if (!known) {
    auto predictor = std::make_shared<dlib::shape_predictor>();
    dlib::deserialize(path) >> *predictor;
    known = std::move(predictor);
  }
  return known;
}

/// Top row first; each pixel is the mean of `factor` by `factor`.
dlib::array2d<unsigned char> reduced_to_grey(const Image& picture, int factor) {
  dlib::array2d<unsigned char> grey(picture.size.height / factor, picture.size.width / factor);
  for (long row = 0; row < grey.nr(); ++row) {
    for (long column = 0; column < grey.nc(); ++column) {
      int sum = 0;
      for (long y = row * factor; y < (row + 1) * factor; ++y) {
        const std::uint8_t* pixel =
            &picture.rgba[4 * ((picture.size.height - 1 - y) * picture.size.width + column * factor)];
        for (int x = 0; x < factor; ++x, pixel += 4) sum += pixel[0] + pixel[1] + pixel[2];
      }
      grey[row][column] = static_cast<unsigned char>(sum / (3 * factor * factor));
    }
  }
  return grey;
}

}  // namespace

struct LandmarkDetector::State {
  std::shared_ptr<const dlib::shape_predictor> predictor;
  dlib::frontal_face_detector detector;
  float scale;
  dlib::array2d<unsigned char> grey;
};

LandmarkDetector::LandmarkDetector(const std::string& model_path, const Image& picture) {
  const int factor = 1 + (std::max(picture.size.width, picture.size.height) - 1) / longest_side;
  state_ = std::make_unique<State>(State{predictor_at(model_path), global<Models>().detector,
                                         static_cast<float>(factor), reduced_to_grey(picture, factor)});
}

LandmarkDetector::~LandmarkDetector() = default;

std::vector<Rect> LandmarkDetector::find_faces() {
  std::vector<Rect> faces;
  if (state_->grey.size() == 0) return faces;
  for (const dlib::rectangle& face : state_->detector(state_->grey)) {
    const Vec4 box = Vec4(face.left(), face.top(), face.width(), face.height()) * state_->scale;
    faces.push_back({box.x, box.y, box.z, box.w});
  }
  return faces;
}

std::vector<Vec2> LandmarkDetector::landmarks(const Rect& face) const {
  const glm::ivec2 low(face.min() / state_->scale), high(face.max() / state_->scale - 1.0f);
  const dlib::full_object_detection shape =
      (*state_->predictor)(state_->grey, dlib::rectangle(low.x, low.y, high.x, high.y));
  std::vector<Vec2> points;
  for (unsigned long i = 0; i < shape.num_parts(); ++i)
    points.push_back(Vec2(shape.part(i).x(), shape.part(i).y()) * state_->scale);
  return points;
}

}  // namespace Zandory
