#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace Zandory {

/// Finds the faces of one picture, and their landmarks, in pixels from its top left. It searches a grey copy of the
/// picture, resized by the scale it is given and laid over the colour that shows through its transparent pixels.
class LandmarkDetector {
 public:
  /// The detector finds no face smaller than this, in the pixels that it searches.
  static constexpr float smallest_face = 80;

  /// A face as one piece of the search finds it.
  struct Found {
    Rect face;
    double score = 0;
  };
  /// Shares nothing that changes, so that the pieces of one search may run at once, each on its own thread.
  using Piece = std::function<std::vector<Found>()>;

  /// The model is read once and then kept. Throws when it cannot be read.
  LandmarkDetector(const std::string& model_path, const Image& picture, float scale, Color behind);
  ~LandmarkDetector();

  /// One piece for a small picture; a larger one is cut into pieces of about the same cost.
  std::vector<Piece> pieces() const;
  /// The faces of every piece, each once, the likeliest first.
  std::vector<Rect> merged(const std::vector<std::vector<Found>>& finds) const;
  /// The whole search, here.
  std::vector<Rect> find_faces() const;

  std::vector<Vec2> landmarks(const Rect& face) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Zandory
