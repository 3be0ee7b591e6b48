#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace Zandory {

/// Finds the faces of one picture, and their landmarks, in pixels from its top left. It shares nothing that changes, so
/// it may be used by another thread than the one that made it.
class LandmarkDetector {
 public:
  /// The model is read once and then kept. Throws when it cannot be read.
  LandmarkDetector(const std::string& model_path, const Image& picture);
  ~LandmarkDetector();

  std::vector<Rect> find_faces();
  std::vector<Vec2> landmarks(const Rect& face) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Zandory
