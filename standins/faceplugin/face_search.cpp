#include "face_search.h"

#include <algorithm>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace FacePlugin {
namespace {

// The scales lie further apart than the detector was trained for; a lenient threshold makes up for it.
constexpr float scale_ratio = 1.3f;
constexpr float lenient_score = -0.35f;
constexpr int band_overlap = FaceModel::face_size + 7;
constexpr int feature_cell = 8;  // Of the detector's features, in its pixels.

int on_grid(int pixels) { return pixels / feature_cell * feature_cell; }

// How far the blurred brightness of a cell may move before its piece is searched again: well above the noise of a
// sensor, which the blur takes out, and well below what a face does to the cells that it comes into.
constexpr int unchanged = 4;

/// The rectangle of which `from` and `to` are opposite corners, in either order.
cv::Rect2f spanned(Point from, Point to) {
  return {cv::Point2f(std::min(from.real(), to.real()), std::min(from.imag(), to.imag())),
          cv::Point2f(std::max(from.real(), to.real()), std::max(from.imag(), to.imag()))};
}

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
        // Every band of a scale lies on the grid of the detector's cells of the whole scale, so that a face is seen
        // alike wherever the cuts between steps fall.
        const int fitting = std::clamp(static_cast<int>(room) / whole.width, least, whole.height - top);
        const int height = top + fitting == whole.height ? fitting : on_grid(fitting - band_overlap) + band_overlap;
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

  const Point centre = Point(size.width - 1, size.height - 1) / 2.0f;
  const cv::Rect coarse({},
                        (size + cv::Size(Picture::coarse_cell - 1, Picture::coarse_cell - 1)) / Picture::coarse_cell);
  const auto cell_of = [](float pixel) { return static_cast<int>(std::floor(pixel / Picture::coarse_cell)); };
  for (auto& bands : steps_) {
    for (Band& band : bands) {
      const Point middle = centre + band.offset;
      const Point last(static_cast<float>(band.size.width - 1), static_cast<float>(band.size.height - 1));
      const cv::Rect2f covered =
          spanned(from_piece({}, middle, band.step, band.size), from_piece(last, middle, band.step, band.size));
      const cv::Point first_cell(cell_of(covered.x), cell_of(covered.y));
      const cv::Point last_cell(cell_of(covered.br().x), cell_of(covered.br().y));
      band.cells = cv::Rect(first_cell, last_cell + cv::Point(1, 1)) & coarse;
    }
  }
}

std::vector<Detection> FaceSearch::step(FaceModel& model, const Picture& picture,
                                        const std::function<bool(const Box&)>& is_known) {
  std::vector<Detection> candidates;
  for (Band& band : steps_[next_]) {
    const size_t before = candidates.size();
    std::ranges::move(search(band, model, picture), std::back_inserter(candidates));
    if (std::any_of(candidates.begin() + static_cast<std::ptrdiff_t>(before), candidates.end(),
                    [&](const Detection& candidate) { return !is_known(candidate.box); })) {
      band.seen.release();
    }
  }
  next_ = (next_ + 1) % steps_.size();
  return candidates;
}

void FaceSearch::forget() {
  for (auto& bands : steps_) {
    for (Band& band : bands) band.seen.release();
  }
}

std::vector<Detection> FaceSearch::search(Band& band, FaceModel& model, const Picture& picture) {
  const cv::Mat now = picture.coarse()(band.cells);
  cv::Rect changed({}, band.cells.size());  // In the band's cells.
  if (!band.seen.empty()) {
    cv::Mat difference;
    cv::absdiff(now, band.seen, difference);
    changed = cv::boundingRect(difference > unchanged);
    if (changed.empty()) return {};
  }

  // Every place of the detector's window that takes in a changed cell, or the cells that the blur spreads it over.
  const Point middle = picture.centre() + band.offset;
  const float reach = static_cast<float>(band_overlap) * std::abs(band.step) + Picture::coarse_cell;
  const cv::Point first_cell = band.cells.tl() + changed.tl(), end_cell = band.cells.tl() + changed.br();
  const auto in_band = [&](cv::Point cell, float outwards) {
    const Point pixel = Point(cell.x, cell.y) * float{Picture::coarse_cell} + Point(outwards, outwards);
    return (pixel - middle) / band.step + Point(band.size.width - 1, band.size.height - 1) / 2.0f;
  };
  const cv::Rect2f wanted = spanned(in_band(first_cell, -reach), in_band(end_cell, reach));
  const cv::Point top_left(on_grid(std::max(0, static_cast<int>(wanted.x))),
                           on_grid(std::max(0, static_cast<int>(wanted.y))));
  const cv::Point bottom_right(static_cast<int>(std::ceil(wanted.br().x)) + 1,
                               static_cast<int>(std::ceil(wanted.br().y)) + 1);
  const cv::Rect part = cv::Rect(top_left, bottom_right) & cv::Rect({}, band.size);

  const Point centre = from_piece(Point(part.x + (part.width - 1) / 2.0f, part.y + (part.height - 1) / 2.0f), middle,
                                  band.step, band.size);
  std::vector<Detection> found;
  if (part.width >= band_overlap && part.height >= band_overlap) {
    const cv::Mat piece = picture.cut(centre, band.step, part.size());
    for (const auto& [box, score] : model.detect(piece, FaceModel::Views::tilted, lenient_score)) {
      found.push_back({{from_piece(box.centre, centre, band.step, part.size()), box.across * band.step}, score});
    }
  }

  if (band.seen.empty()) {
    now.copyTo(band.seen);
  } else {
    now(changed).copyTo(band.seen(changed));
  }
  return found;
}

}  // namespace FacePlugin
