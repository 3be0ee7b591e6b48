// The arithmetic is dlib's, step for step, so that the values are dlib's to the bit; dlib's licence is in LICENSE.dlib.
#include "hog_detector.h"

#include <algorithm>
#include <array>

namespace FacePlugin {
namespace {

// The side, in cells, of the filters that this file applies itself; dlib applies any others.
constexpr long taps = 10;

/// Where dlib filters eight columns at a time and where it filters one at a time, which it sums in another order.
struct Columns {
  long first, eights_end, end;

  Columns(long first_column, long last_column) : first(first_column), end(last_column) {
    eights_end = first_column + 8 * std::max(0L, (last_column - first_column) / 8);
  }
};

/// One pass of a separable filter along a row or down the columns, summed as dlib sums it: by taps 0, 3, 6 and 9,
/// 1, 4 and 7, and 2, 5 and 8, for the columns that it takes eight at a time, and by each tap in turn for the rest.
/// `inputs` are the rows of the taps, each from the column of the first.
void filter_pass(const std::array<const float*, taps>& inputs, const float* filter, const Columns& columns,
                 float* output, bool add) {
  using dlib::simd8f;
  for (long c = columns.first; c < columns.eights_end; c += 8) {
    const long at = c - columns.first;
    simd8f first = 0, second = 0, third = 0, p, p2, p3;
    for (long tap = 0; tap < taps - 1; tap += 3) {
      p.load(inputs[tap] + at);
      p2.load(inputs[tap + 1] + at);
      p3.load(inputs[tap + 2] + at);
      first += p * filter[tap];
      second += p2 * filter[tap + 1];
      third += p3 * filter[tap + 2];
    }
    p.load(inputs[taps - 1] + at);
    first += p * filter[taps - 1];
    first += second + third;
    if (add) {
      p.load(output + c);
      first += p;
    }
    first.store(output + c);
  }
  for (long c = columns.eights_end; c < columns.end; ++c) {
    const long at = c - columns.first;
    float sum = 0;
    for (long tap = 0; tap < taps; ++tap) sum += inputs[tap][at] * filter[tap];
    output[c] = add ? output[c] + sum : sum;
  }
}

}  // namespace

HogDetector::HogDetector(const dlib::frontal_face_detector& trained, std::initializer_list<unsigned long> filters)
    : overlaps_(trained.get_overlap_tester()) {
  prepare_features();
  const Scanner& scanner = trained.get_scanner();
  cell_size_ = static_cast<int>(scanner.get_cell_size());
  padding_ = static_cast<long>(scanner.get_padding());
  // As dlib sizes its window.
  const dlib::rectangle window = dlib::grow_rect(
      features_.image_to_feats(dlib::centered_rect(dlib::point(0, 0), scanner.get_detection_window_width(),
                                                   scanner.get_detection_window_height()),
                               cell_size_, 1, 1),
      padding_);
  window_rows_ = static_cast<long>(window.height());
  window_columns_ = static_cast<long>(window.width());
  for (const unsigned long number : filters) {
    const Scanner::feature_vector_type& weights = trained.get_w(number);
    filters_.push_back({scanner.build_fhog_filterbank(weights), weights(scanner.get_num_dimensions())});
  }
}

dlib::rectangle HogDetector::apply(const Filter& filter) {
  const Scanner::fhog_filterbank& bank = filter.bank;
  const bool separable = static_cast<double>(bank.num_separable_filters()) <=
                         static_cast<double>(bank.filters.size()) *
                             static_cast<double>(std::min(bank.filters[0].nr(), bank.filters[0].nc())) / 3.0;
  if (!separable || bank.filters[0].nr() != taps || bank.filters[0].nc() != taps) {
    return dlib::impl::apply_filters_to_fhog(bank, hog_, scores_);
  }
  const long rows = hog_[0].nr(), columns = hog_[0].nc();
  if (rows == 0 || columns == 0) {
    scores_.clear();
    return {};
  }

  // As dlib places the filter, and the rows of features that are not the zeros around them.
  const long first_row = taps / 2, first_column = taps / 2;
  const long last_row = rows - (taps - 1) / 2, last_column = columns - (taps - 1) / 2;
  const long top = (window_rows_ - 1) / 2, bottom = rows - window_rows_ / 2;
  const Columns within(first_column, last_column);
  scores_.set_size(rows, columns);
  scratch_.set_size(rows, columns);
  const std::vector<float> zeros(static_cast<size_t>(columns), 0.0f);

  bool first_term = true;
  std::array<const float*, taps> inputs{};
  for (size_t plane = 0; plane < bank.row_filters.size(); ++plane) {
    const dlib::array2d<float>& features = hog_[plane];
    for (size_t term = 0; term < bank.row_filters[plane].size(); ++term) {
      const float* row_filter = &bank.row_filters[plane][term](0);
      const float* column_filter = &bank.col_filters[plane][term](0);
      // A row of zeros filters to zeros, which the column pass reads from `zeros`.
      for (long r = top; r < bottom; ++r) {
        for (long tap = 0; tap < taps; ++tap) inputs[tap] = &features[r][tap];
        filter_pass(inputs, row_filter, within, &scratch_[r][0], false);
      }
      for (long r = first_row; r < last_row; ++r) {
        for (long tap = 0; tap < taps; ++tap) {
          const long from = r - first_row + tap;
          inputs[tap] = from >= top && from < bottom ? &scratch_[from][first_column] : &zeros[0];
        }
        filter_pass(inputs, column_filter, within, &scores_[r][0], !first_term);
      }
      first_term = false;
    }
  }
  if (first_term) {
    dlib::assign_all_pixels(scores_, 0);
    return {};
  }
  return {first_column, first_row, last_column - 1, last_row - 1};
}

std::vector<dlib::rect_detection> HogDetector::operator()(const dlib::cv_image<unsigned char>& picture,
                                                          double threshold) {
  features_(picture, hog_, cell_size_, static_cast<int>(window_rows_), static_cast<int>(window_columns_));
  const long box_rows = window_rows_ - 2 * padding_, box_columns = window_columns_ - 2 * padding_;
  const dlib::pyramid_down<6> pyramid;
  std::vector<dlib::rect_detection> all;
  for (const Filter& filter : filters_) {
    const dlib::rectangle scored = apply(filter);
    std::vector<std::pair<double, dlib::rectangle>> found;
    for (long r = scored.top(); r <= scored.bottom(); ++r) {
      for (long c = scored.left(); c <= scored.right(); ++c) {
        if (scores_[r][c] < filter.bias + threshold) continue;
        const dlib::rectangle box =
            features_.feats_to_image(dlib::centered_rect(dlib::point(c, r), box_columns, box_rows), cell_size_,
                                     static_cast<int>(window_rows_), static_cast<int>(window_columns_));
        found.emplace_back(scores_[r][c], pyramid.rect_up(box, 0));
      }
    }
    // dlib's own orders, which equal scores leave to its sort.
    std::sort(found.rbegin(), found.rend(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto number = static_cast<unsigned long>(&filter - filters_.data());
    for (const auto& [score, box] : found) all.push_back({score - filter.bias, number, box});
  }
  if (filters_.size() > 1) std::sort(all.rbegin(), all.rend());

  std::vector<dlib::rect_detection> kept;
  for (const dlib::rect_detection& detection : all) {
    if (std::ranges::none_of(kept, [&](const auto& other) { return overlaps_(other.rect, detection.rect); })) {
      kept.push_back(detection);
    }
  }
  return kept;
}

}  // namespace FacePlugin
