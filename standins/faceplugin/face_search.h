#pragma once

#include <functional>
#include <vector>

#include "face_model.h"
#include "picture.h"

namespace FacePlugin {

/// The search for faces that lie one way up, spread evenly over frames: large faces first, then ever smaller ones.
/// Each share of the picture is searched again only where it has changed since it was last searched: a face that
/// comes into view changes the picture where it appears, and the detector sees in an unchanged piece what it saw
/// before.
class FaceSearch {
 public:
  /// A round over the whole picture takes no more steps than this, so that a face is found within half a second of
  /// camera frames, with one to spare for the results to reach the avatar.
  static constexpr int steps_in_round = 14;

  /// For faces of at least `smallest` pixels that lie `turns` quarter turns anticlockwise in a picture of `size`.
  FaceSearch(cv::Size size, int turns, float smallest);

  /// Searches the next share of the picture. What it returns is worth a closer look, no more. A share in which it
  /// finds something that `is_known` does not account for is searched whole again in the next round, since that
  /// closer look may not have been taken, or may have failed on this frame only.
  std::vector<Detection> step(FaceModel& model, const Picture& picture,
                              const std::function<bool(const Box&)>& is_known);

  /// Searches everywhere again, as though nothing had been seen: what was passed over as a known face may no longer
  /// be one.
  void forget();

 private:
  /// A strip across the upright picture at one scale.
  struct Band {
    Point offset;  // Of its centre from the picture's.
    Point step;
    cv::Size size;
    cv::Rect cells;  // Of the coarse picture, that it lies on.
    cv::Mat seen;    // Those cells as they were when it was last searched there; empty before its first search.
  };

  /// Searches the part of `band` that has changed, and notes what it saw there.
  std::vector<Detection> search(Band& band, FaceModel& model, const Picture& picture);

  std::vector<std::vector<Band>> steps_;
  size_t next_ = 0;
};

}  // namespace FacePlugin
