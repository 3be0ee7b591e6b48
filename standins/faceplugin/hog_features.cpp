// The arithmetic is dlib's, step for step, so that the values are dlib's to the bit; dlib's licence is in LICENSE.dlib.
#include "hog_features.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace FacePlugin {
namespace {

// dlib's histograms, of 18 directions of the gradient (9 without its sign), and the features made from them.
constexpr int directions = 18;
constexpr int unsigned_directions = directions / 2;
constexpr int planes = 31;
constexpr int steepest = 255;  // Of a difference between two bytes.
constexpr int row_of_differences = 2 * steepest + 1;

/// The direction that dlib gives each gradient that bytes can make. dlib takes the first of its 18 unit vectors, each
/// in turn and then its opposite, with the largest product with the gradient; here that costs a load where dlib
/// spends 36 products and comparisons.
class Directions {
 public:
  Directions() : of_(static_cast<size_t>(row_of_differences * row_of_differences)) {
    // As dlib writes them: doubles, made floats.
    constexpr std::array<std::array<double, 2>, unsigned_directions> written{{{1.0000, 0.0000},
                                                                              {0.9397, 0.3420},
                                                                              {0.7660, 0.6428},
                                                                              {0.500, 0.8660},
                                                                              {0.1736, 0.9848},
                                                                              {-0.1736, 0.9848},
                                                                              {-0.5000, 0.8660},
                                                                              {-0.7660, 0.6428},
                                                                              {-0.9397, 0.3420}}};
    for (int dy = -steepest; dy <= steepest; ++dy) {
      for (int dx = -steepest; dx <= steepest; ++dx) {
        float best_dot = 0;
        int best = 0;
        for (int o = 0; o < unsigned_directions; ++o) {
          const float across = static_cast<float>(dx) * static_cast<float>(written[o][0]);
          const float down = static_cast<float>(dy) * static_cast<float>(written[o][1]);
          const float dot = across + down;
          if (dot > best_dot) {
            best_dot = dot;
            best = o;
          } else if (-dot > best_dot) {
            best_dot = -dot;
            best = o + unsigned_directions;
          }
        }
        of_[static_cast<size_t>(index(dx, dy))] = static_cast<std::uint8_t>(best);
      }
    }
  }

  static int index(int dx, int dy) { return (dy + steepest) * row_of_differences + dx + steepest; }
  int of(int index) const { return of_[static_cast<size_t>(index)]; }

 private:
  std::vector<std::uint8_t> of_;
};

const Directions& gradient_directions() {
  static const Directions table;
  return table;
}

/// Histograms of a grid of cells with a cell to spare all round, as dlib keeps them, laid out by direction, then
/// column, then row: a pixel adds to two cells one above the other, which lie side by side here.
class Histograms {
 public:
  Histograms(std::vector<float>& bins, long cell_rows, long cell_columns)
      : rows_(cell_rows + 2), columns_(cell_columns + 2), bins_(bins) {
    bins_.assign(static_cast<size_t>(rows_ * columns_ * directions), 0.0f);
  }

  long index(long row, long column, int direction) const { return (direction * columns_ + column) * rows_ + row; }
  long plane() const { return rows_ * columns_; }
  long next_column() const { return rows_; }
  float* data() { return bins_.data(); }
  float bin(long row, long column, int direction) const {
    return bins_[static_cast<size_t>(index(row, column, direction))];
  }

 private:
  long rows_, columns_;
  std::vector<float>& bins_;
};

/// Adds to a bin of one cell and the same bin of the cell below it.
void add_to_pair(float* bins, float upper, float lower) {
  using Pair = float __attribute__((vector_size(2 * sizeof(float))));
  Pair pair;
  std::memcpy(&pair, bins, sizeof pair);
  pair += Pair{upper, lower};
  std::memcpy(bins, &pair, sizeof pair);
}

/// The gradient of each pixel of a row from its neighbours, and its length. The compiler takes several pixels at a
/// time, as nothing here overlaps.
void measure_row(const unsigned char* __restrict above, const unsigned char* __restrict here,
                 const unsigned char* __restrict below, size_t end, int* __restrict gradient,
                 float* __restrict length) {
  for (size_t x = 1; x < end; ++x) {
    const int dx = here[x + 1] - here[x - 1], dy = below[x] - above[x];
    gradient[x] = Directions::index(dx, dy);
    length[x] = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  }
}

/// What each pixel of a row adds to the cell on its left and the one on its right, in the row of cells above and the
/// one below, as dlib weighs the pixels that it takes eight at a time.
void share_row(const float* __restrict length, const float* __restrict to_left, const float* __restrict to_right,
               float above, float below, size_t end, float* __restrict shares) {
  for (size_t x = 1; x < end; ++x) {
    const float left = to_left[x] * length[x], right = to_right[x] * length[x];
    shares[4 * x] = above * left;
    shares[4 * x + 1] = below * left;
    shares[4 * x + 2] = above * right;
    shares[4 * x + 3] = below * right;
  }
}

/// Adds each pixel's gradient to the four cells around it, each bin in the order of dlib's pixels, so that every sum
/// is rounded as dlib's is. dlib takes eight pixels at a time and the few at the end of a row one by one, with weights
/// that it multiplies in another order; both are kept. Each row goes in passes that the compiler can take several
/// pixels at a time, but for the looking up and the adding.
void add_gradients(const unsigned char* pixels, long stride, int visible_rows, int visible_columns, int cell_size,
                   Histograms& histograms, FeatureRoom& room) {
  const Directions& table = gradient_directions();
  const int eights = visible_columns > 8 ? (visible_columns - 1) / 8 : 0;
  const auto last_eight = static_cast<size_t>(1 + 8 * eights);  // The first pixel that dlib takes on its own.
  const auto cell_size_f = static_cast<float>(cell_size);

  // What depends on the column alone.
  room.column_at.resize(last_eight);
  room.to_left.resize(last_eight);
  room.to_right.resize(last_eight);
  room.gradient.resize(last_eight);
  room.length.resize(last_eight);
  room.shares.resize(4 * last_eight);
  for (size_t x = 1; x < last_eight; ++x) {
    const float xp = (static_cast<float>(x) + 0.5f) / cell_size_f + 0.5f;
    const int ixp = static_cast<int>(xp);
    room.column_at[x] = histograms.index(0, ixp, 0);
    room.to_right[x] = xp - static_cast<float>(ixp);
    room.to_left[x] = 1.0f - room.to_right[x];
  }

  float* const bins = histograms.data();
  const long plane = histograms.plane(), next_column = histograms.next_column();
  const int* const gradient = room.gradient.data();
  const long* const column_at = room.column_at.data();
  const float* const shares = room.shares.data();
  for (int y = 1; y < visible_rows; ++y) {
    const float yp = (static_cast<float>(y) + 0.5) / cell_size_f - 0.5;
    const int iyp = static_cast<int>(std::floor(yp));
    const float vy0 = yp - static_cast<float>(iyp);
    const float vy1 = 1.0 - vy0;
    const long upper = iyp + 1;
    const unsigned char* above = pixels + (y - 1) * stride;
    const unsigned char* here = pixels + y * stride;
    const unsigned char* below = pixels + (y + 1) * stride;

    measure_row(above, here, below, last_eight, room.gradient.data(), room.length.data());
    share_row(room.length.data(), room.to_left.data(), room.to_right.data(), vy1, vy0, last_eight, room.shares.data());
    for (size_t x = 1; x < last_eight; ++x) {
      const float* share = shares + 4 * x;
      float* at = bins + table.of(gradient[x]) * plane + column_at[x] + upper;
      add_to_pair(at, share[0], share[1]);
      add_to_pair(at + next_column, share[2], share[3]);
    }

    for (int x = static_cast<int>(last_eight); x < visible_columns; ++x) {
      const int dx = here[x + 1] - here[x - 1], dy = below[x] - above[x];
      const float v = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      const float xp = (static_cast<double>(x) + 0.5) / static_cast<double>(cell_size) - 0.5;
      const int ixp = static_cast<int>(std::floor(xp));
      const float vx0 = xp - static_cast<float>(ixp);
      const float vx1 = 1.0 - vx0;
      float* at = bins + histograms.index(upper, ixp + 1, table.of(Directions::index(dx, dy)));
      add_to_pair(at, vy1 * vx1 * v, vy0 * vx1 * v);
      add_to_pair(at + next_column, vy1 * vx0 * v, vy0 * vx0 * v);
    }
  }
}

/// The energy of each cell's gradients, without their signs, laid out by column, then row.
void add_energy(const Histograms& histograms, long cell_rows, long cell_columns, std::vector<float>& energy) {
  energy.assign(static_cast<size_t>(cell_rows * cell_columns), 0.0f);
  for (long c = 0; c < cell_columns; ++c) {
    float* column = &energy[static_cast<size_t>(c * cell_rows)];
    for (int o = 0; o < unsigned_directions; ++o) {
      for (long r = 0; r < cell_rows; ++r) {
        const float both = histograms.bin(r + 1, c + 1, o) + histograms.bin(r + 1, c + 1, o + unsigned_directions);
        column[r] += both * both;
      }
    }
  }
}

/// The features of each cell from its histogram, normalised by the energy of the four blocks of cells around it,
/// computed as dlib computes them.
void make_features(const Histograms& histograms, const std::vector<float>& energy, long cell_rows, int hog_rows,
                   int hog_columns, int row_offset, int column_offset, dlib::array<dlib::array2d<float>>& hog) {
  using dlib::simd4f;
  const auto norm = [&](long row, long column) { return energy[static_cast<size_t>(column * cell_rows + row)]; };
  const float eps = 0.0001;
  for (int y = 0; y < hog_rows; ++y) {
    const int yy = y + row_offset;
    for (int x = 0; x < hog_columns; ++x) {
      const simd4f z1(norm(y + 1, x + 1), norm(y, x + 1), norm(y + 1, x), norm(y, x));
      const simd4f z2(norm(y + 1, x + 2), norm(y, x + 2), norm(y + 1, x + 1), norm(y, x + 1));
      const simd4f z3(norm(y + 2, x + 1), norm(y + 1, x + 1), norm(y + 2, x), norm(y + 1, x));
      const simd4f z4(norm(y + 2, x + 2), norm(y + 1, x + 2), norm(y + 2, x + 1), norm(y + 1, x + 1));
      const simd4f nn = 0.2 * sqrt(z1 + z2 + z3 + z4 + eps);
      const simd4f n = 0.1 / nn;
      const int xx = x + column_offset;
      std::array<float, directions> h{};
      for (int o = 0; o < directions; ++o) h[o] = histograms.bin(y + 2, x + 2, o);

      simd4f t = 0;
      for (int o = 0; o < directions; o += 3) {
        const simd4f h0 = min(simd4f(h[o]), nn) * n;
        const simd4f h1 = min(simd4f(h[o + 1]), nn) * n;
        const simd4f h2 = min(simd4f(h[o + 2]), nn) * n;
        hog[o][yy][xx] = sum(h0);
        hog[o + 1][yy][xx] = sum(h1);
        hog[o + 2][yy][xx] = sum(h2);
        t += h0 + h1 + h2;
      }
      t *= 2 * 0.2357;

      for (int o = 0; o < unsigned_directions; o += 3) {
        const simd4f h0 = min(simd4f(h[o] + h[o + 9]), nn) * n;
        const simd4f h1 = min(simd4f(h[o + 1] + h[o + 10]), nn) * n;
        const simd4f h2 = min(simd4f(h[o + 2] + h[o + 11]), nn) * n;
        hog[o + 18][yy][xx] = sum(h0);
        hog[o + 19][yy][xx] = sum(h1);
        hog[o + 20][yy][xx] = sum(h2);
      }

      std::array<float, 4> texture{};
      t.store(texture.data());
      for (int i = 0; i < 4; ++i) hog[27 + i][yy][xx] = texture[i];
    }
  }
}

}  // namespace

void prepare_features() { gradient_directions(); }

void extract_features(const unsigned char* pixels, long stride, long rows, long columns, FeatureRoom& room,
                      dlib::array<dlib::array2d<float>>& hog, int cell_size, int row_padding, int column_padding) {
  // The sizes as dlib reckons them.
  const int cell_rows = static_cast<int>(static_cast<float>(rows) / static_cast<float>(cell_size) + 0.5);
  const int cell_columns = static_cast<int>(static_cast<float>(columns) / static_cast<float>(cell_size) + 0.5);
  const int hog_rows = std::max(cell_rows - 2, 0), hog_columns = std::max(cell_columns - 2, 0);
  if (hog_rows == 0 || hog_columns == 0) {
    hog.clear();
    hog.resize(planes);
    return;
  }

  Histograms histograms(room.bins, cell_rows, cell_columns);
  const int visible_rows = static_cast<int>(std::min<long>(static_cast<long>(cell_rows) * cell_size, rows)) - 1;
  const int visible_columns =
      static_cast<int>(std::min<long>(static_cast<long>(cell_columns) * cell_size, columns)) - 1;
  add_gradients(pixels, stride, visible_rows, visible_columns, cell_size, histograms, room);
  add_energy(histograms, cell_rows, cell_columns, room.energy);

  dlib::impl_fhog::init_hog(hog, hog_rows, hog_columns, row_padding, column_padding);
  make_features(histograms, room.energy, cell_rows, hog_rows, hog_columns, (row_padding - 1) / 2,
                (column_padding - 1) / 2, hog);
}

}  // namespace FacePlugin
