#include "warp.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace FacePlugin {
namespace {

// OpenCV's fixed point for a warp: places to 1/1024 of a pixel, of which the weights keep 1/32, rounded by half of
// that; four weights that sum to 1 << 15.
constexpr int place_bits = 10, place_scale = 1 << place_bits;
constexpr int weight_bits = 5, weight_one = 1 << weight_bits;
constexpr int place_rounding = place_scale / weight_one / 2;
constexpr int sum_bits = 15;

/// OpenCV's rounding of a place to an integer: to the nearest, and an even one from halfway.
int rounded(double place) { return static_cast<int>(std::lrint(place)); }

/// Where OpenCV samples the picture along one of its axes, for each pixel of a line of the piece: the pixel on
/// either side, held at the picture's edge, and the weight of each out of 32. A pixel held at the edge is given as
/// the edge pixel and its neighbour inside, with all the weight on the edge, so that the second always follows the
/// first.
class Samples {
 public:
  /// `place` gives OpenCV's place of each in 1/32 of a pixel, of `pixels` (at least two) along the axis.
  template <typename Place>
  Samples(int count, int pixels, const Place& place) {
    for (int i = 0; i < count; ++i) {
      const int at = place(i);
      const int sample = std::clamp(at >> weight_bits, SHRT_MIN, SHRT_MAX);
      const int weight = at & (weight_one - 1);
      if (sample < 0) {
        add(0, weight_one, 0);
      } else if (sample >= pixels - 1) {
        add(pixels - 2, 0, weight_one);
      } else {
        add(sample, weight_one - weight, weight);
      }
    }
    lowest_ = *std::ranges::min_element(first_);
    highest_ = *std::ranges::max_element(first_) + 1;
  }

  const int* first() const { return first_.data(); }
  const int16_t* weights() const { return weights_.data(); }  // Of the first and the second in turn.
  int first(int i) const { return first_[static_cast<size_t>(i)]; }
  int lowest() const { return lowest_; }
  int highest() const { return highest_; }

 private:
  void add(int first, int first_weight, int second_weight) {
    first_.push_back(first);
    weights_.push_back(static_cast<int16_t>(first_weight));
    weights_.push_back(static_cast<int16_t>(second_weight));
  }

  std::vector<int> first_;
  std::vector<int16_t> weights_;
  int lowest_ = 0, highest_ = 0;
};

/// Two rows of the picture, each pixel weighed. OpenCV's sum of four weighed pixels is the sum of two such blends,
/// weighed again, which is exact in integers.
void blend(const uint8_t* __restrict upper, const uint8_t* __restrict lower, int upper_weight, int lower_weight,
           int from, int to, int16_t* __restrict blended) {
  for (int c = from; c <= to; ++c) {
    blended[c] = static_cast<int16_t>(upper_weight * upper[c] + lower_weight * lower[c]);
  }
}

constexpr int sample_bits = sum_bits - weight_bits;  // Of the four weights' sum, less the factor that the two share.

/// A pixel of the piece from a blend of two rows, rounded as OpenCV rounds it.
uint8_t sampled(const int16_t* blended, const Samples& across, int i) {
  const int first = across.first(i);
  const int16_t* weights = across.weights() + 2 * static_cast<size_t>(i);
  const int sum = weights[0] * blended[first] + weights[1] * blended[first + 1];
  return static_cast<uint8_t>((sum + (1 << (sample_bits - 1))) >> sample_bits);
}

/// The pixels of a line of the piece from a blend of two rows, rounded as OpenCV rounds them.
void sample(const int16_t* __restrict blended, const int* __restrict first, const int16_t* __restrict weights,
            int count, uint8_t* __restrict line) {
  for (int i = 0; i < count; ++i) {
    const int sum = weights[2 * i] * blended[first[i]] + weights[2 * i + 1] * blended[first[i] + 1];
    line[i] = static_cast<uint8_t>((sum + (1 << (sample_bits - 1))) >> sample_bits);
  }
}

}  // namespace

cv::Mat warp(const cv::Mat& picture, const cv::Matx23f& to_picture, cv::Size size) {
  const cv::Matx23d m = to_picture;  // As OpenCV takes it.
  const bool rows_along_rows = m(0, 1) == 0 && m(1, 0) == 0;
  const bool rows_along_columns = m(0, 0) == 0 && m(1, 1) == 0;
  cv::Mat piece;
  if (!rows_along_rows && !rows_along_columns) {
    cv::warpAffine(picture, piece, to_picture, size, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    return piece;
  }
  CV_Assert(picture.type() == CV_8UC1 && picture.rows >= 2 && picture.cols >= 2);
  piece.create(size, CV_8UC1);
  if (size.empty()) return piece;

  // OpenCV's places: the part that changes along a row of the piece, and the part that changes down it.
  const auto along_row = [&](int axis) {
    return [&, axis](int x) {
      return (rounded(m(axis, 2) * place_scale) + place_rounding + rounded(m(axis, 0) * x * place_scale)) >>
             (place_bits - weight_bits);
    };
  };
  const auto down_column = [&](int axis) {
    return [&, axis](int y) {
      return (rounded((m(axis, 1) * y + m(axis, 2)) * place_scale) + place_rounding) >> (place_bits - weight_bits);
    };
  };
  std::vector<int16_t> blended(static_cast<size_t>(picture.cols));
  if (rows_along_rows) {
    const Samples across(size.width, picture.cols, along_row(0)), down(size.height, picture.rows, down_column(1));
    for (int y = 0; y < size.height; ++y) {
      blend(picture.ptr<uint8_t>(down.first(y)), picture.ptr<uint8_t>(down.first(y) + 1), down.weights()[2 * y],
            down.weights()[2 * y + 1], across.lowest(), across.highest(), blended.data());
      sample(blended.data(), across.first(), across.weights(), size.width, piece.ptr<uint8_t>(y));
    }
  } else {
    // Each column of the piece lies along a row of the picture, which is blended once for the whole column; a few
    // columns at a time, so that the piece is written a row at a time.
    constexpr int columns_at_once = 8;
    const Samples across(size.height, picture.cols, down_column(0)), down(size.width, picture.rows, along_row(1));
    blended.resize(blended.size() * columns_at_once);
    const size_t row = static_cast<size_t>(picture.cols);
    for (int x0 = 0; x0 < size.width; x0 += columns_at_once) {
      const int columns = std::min(columns_at_once, size.width - x0);
      for (int j = 0; j < columns; ++j) {
        const int x = x0 + j;
        blend(picture.ptr<uint8_t>(down.first(x)), picture.ptr<uint8_t>(down.first(x) + 1), down.weights()[2 * x],
              down.weights()[2 * x + 1], across.lowest(), across.highest(), &blended[j * row]);
      }
      for (int y = 0; y < size.height; ++y) {
        auto* line = piece.ptr<uint8_t>(y) + x0;
        for (int j = 0; j < columns; ++j) line[j] = sampled(&blended[j * row], across, y);
      }
    }
  }
  return piece;
}

}  // namespace FacePlugin
