// The features that the face detector looks at.
#pragma once

#include <dlib/image_processing/scan_fhog_pyramid.h>

#include <vector>

namespace FacePlugin {

/// What `extract_features` keeps from one picture to the next, so as not to ask for memory each time.
struct FeatureRoom {
  std::vector<float> bins, energy, to_left, to_right, length, shares;
  std::vector<int> gradient;
  std::vector<long> column_at;
};

/// Fills `hog` with the histograms of oriented gradients of a grey picture of `rows` by `columns` bytes, each row
/// `stride` bytes after the one before: the same to the bit as dlib's `extract_fhog_features`, in a third of its
/// time. The search for faces spends much of its own time here.
void extract_features(const unsigned char* pixels, long stride, long rows, long columns, FeatureRoom& room,
                      dlib::array<dlib::array2d<float>>& hog, int cell_size, int row_padding, int column_padding);

/// Makes the table that `extract_features` looks in, which takes some milliseconds, so that no frame waits for it.
void prepare_features();

/// dlib's feature extractor for its detector, with its work done by `extract_features`. A copy has room of its own;
/// one extractor works for one thread at a time.
class Features : public dlib::default_fhog_feature_extractor {
 public:
  template <typename Image>
  void operator()(const Image& image, dlib::array<dlib::array2d<float>>& hog, int cell_size, int row_padding,
                  int column_padding) const {
    static_assert(std::is_same_v<typename dlib::image_traits<Image>::pixel_type, unsigned char>);
    extract_features(static_cast<const unsigned char*>(dlib::image_data(image)), dlib::width_step(image),
                     dlib::num_rows(image), dlib::num_columns(image), room_, hog, cell_size, row_padding,
                     column_padding);
  }

 private:
  mutable FeatureRoom room_;
};

inline void serialize(const Features&, std::ostream&) {}
inline void deserialize(Features&, std::istream&) {}

}  // namespace FacePlugin
