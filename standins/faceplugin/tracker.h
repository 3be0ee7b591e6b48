#pragma once

#include <optional>
#include <span>
#include <vector>

#include "face.h"
#include "face_search.h"

namespace FacePlugin {

struct TrackerSettings {
  size_t max_faces = 1;
  float focal_length_scale = 2;
  float min_face_size = 0.125f;  ///< As a share of the picture's shorter side.
  float threshold = 0.55f;       ///< The score that a new face must reach.
  bool careful = true;
  bool adapt = true;
};

/// Follows the faces of a stream of frames. The same frames give the same results.
class Tracker {
 public:
  /// Throws unless `model` is a landmark model.
  explicit Tracker(std::span<const char> model) : model_(model), head_(model_.mean_shape()) {}

  void track(const Picture& picture, const TrackerSettings& settings);

  /// Forgets every face. New ones are looked for first as lying `turns` quarter turns anticlockwise.
  void reset(int turns);

  /// In the order in which they were found.
  const std::vector<Face>& faces() const { return faces_; }
  /// The quarter turns, anticlockwise, that come nearest to how the faces lie.
  int turns() const { return turns_; }
  const Lens& lens() const { return lens_; }

 private:
  void follow(const Picture& picture, const TrackerSettings& settings);
  void search(const Picture& picture, const TrackerSettings& settings, int turns);
  void follow_the_turn();
  /// Forgets the faces from `from` up to `to`.
  std::vector<Face>::iterator drop(std::vector<Face>::const_iterator from, std::vector<Face>::const_iterator to);

  FaceModel model_;
  HeadShape head_;
  Lens lens_;
  std::vector<Face> faces_;
  std::array<std::optional<FaceSearch>, 4> searches_;  // By quarter turns.
  float smallest_ = 0;
  int turns_ = 0;
  int idle_frames_ = 0;
  int faces_found_ = 0;
};

}  // namespace FacePlugin
