// What hairstyles are made of: tapered locks over a cap.
#pragma once

#include <optional>

#include "hair/scalp.h"

namespace Content {

using Points = std::vector<vec3>;

struct Lock {
  Points path;  // from the root to the tip
  float width = 0.08f;
  float thickness = 0.016f;  // above the path
  float tip = 0.12f;         // the length over which it narrows to a point
  float root = 0.45f;        // its width there, as a share
  int rows = 12;
  float sharpness = 0;  // from the tip of a leaf to that of a cone
  Points core;          // what it lies around, if not the head
};

// How a lock crosses the scalp.
struct Sweep {
  float lift = 0.03f;
  std::optional<float> end_lift;
  float bend = 0;  // how far its middle bows, in degrees; anticlockwise about the face for a lock that runs down
};

// A path that rises out of the scalp at one spot, is combed to another, and then runs on through `rest`.
Points combed(vec3 from, vec3 to, const Sweep& sweep, const Points& rest = {});

Points mirrored(Points points);

class Hairdo {
 public:
  // Begins with the cap, which hides the scalp. Where it shows as short hair, give it full `shade`.
  explicit Hairdo(float lift = 0.014f, float shade = 0.85f);

  void add(const Lock& lock);
  // Adds the lock and its mirror image.
  void add_pair(Lock lock);
  // The inner side of hanging hair, from ear to ear: it hides the crossing undersides of the locks.
  void add_lining(float from_azimuth, const std::function<Points(float azimuth)>& fall);
  // Locks that twist around a path and are gathered at both ends.
  void add_tail(const Points& path, float radius, float twist, int rows);
  void add_bun(vec3 center, vec3 axis, float radius);
  void add_braid(const Points& path, float radius, int crossings);
  // A tight round curl on the scalp.
  void add_coil(vec3 direction, float lift, float radius);
  // A band around gathered hair.
  void add_tie(vec3 center, vec3 axis, float radius, vec4 color);

  // The end colour is reached at the height `ends`; hair that hangs below the ears swings if `swings`.
  Mesh finish(float ends, bool swings) const;

 private:
  float random() { return noise(seed_++); }

  Mesh hair_, ties_;
  uint32_t seed_ = 1;
};

}  // namespace Content
