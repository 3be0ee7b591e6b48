#include "face_search.h"

#include <algorithm>

namespace FacePlugin {
namespace {

// The scales lie further apart than the detector was trained for; a lenient threshold makes up for it.
constexpr float scale_ratio = 1.3f;
constexpr float lenient_score = -0.35f;
constexpr int band_overlap = FaceModel::face_size + 7;

}  // namespace

FaceSearch::FaceSearch(cv::Size size, int turns, float smallest) {
  const cv::Size2f upright = turns % 2 ? cv::Size(size.height, size.width) : size;
  std::vector<float> scales;  // Picture pixels to a detector pixel.
  float area = 0;
  for (float scale = smallest / FaceModel::face_size;
       scale * FaceModel::face_size <= std::min(upright.width, upright.height); scale *= scale_ratio) {
    scales.insert(scales.begin(), scale);
    area += upright.area() / (scale * scale);
  }

  // Fills each step with `share` pixels, cutting a scale into bands where a step ends.
  const auto plan = [&](float share) {
    steps_.assign(1, {});
    float room = share;
    for (float scale : scales) {
      const cv::Size whole = upright / scale;
      const Point step = quarter_turns(turns) * scale;
      for (int top = 0; top + band_overlap < whole.height || top == 0;) {
        const int least = std::min(2 * band_overlap, whole.height - top);
        if (room < static_cast<float>(least * whole.width) && !steps_.back().empty()) {
          steps_.emplace_back();
          room = share;
        }
        const int height = std::clamp(static_cast<int>(room) / whole.width, least, whole.height - top);
        steps_.back().push_back({step * Point(0, top + (height - whole.height) / 2.0f), step, {whole.width, height}});
        room -= static_cast<float>(height * whole.width);
        if (top + height == whole.height) break;
        top += height - band_overlap;
      }
    }
  };
  float share = area / steps_in_round;
  do {
    plan(share *= 1.05f);
  } while (steps_.size() > steps_in_round);
}

std::vector<Detection> FaceSearch::step(FaceModel& model, const Picture& picture) {
  std::vector<Detection> candidates;
  for (const Band& band : steps_[next_]) {
    const Point centre = picture.centre() + band.offset;
    const cv::Mat piece = picture.cut(centre, band.step, band.size);
    for (const auto& [box, score] : model.detect(piece, FaceModel::Views::tilted, lenient_score)) {
      candidates.push_back({{from_piece(box.centre, centre, band.step, band.size), box.across * band.step}, score});
    }
  }
  next_ = (next_ + 1) % steps_.size();
  return candidates;
}

}  // namespace FacePlugin
