// Places on and around the head. An azimuth is in degrees from the nose towards the left ear; a drop is in degrees
// down from the top of the head.
#pragma once

#include "kit/mesh.h"

namespace Content {

// A direction from the middle of the cranium.
vec3 spot(float azimuth, float drop);
// The point that lies `lift` above the skin in that direction.
vec3 scalp(vec3 direction, float lift);
inline vec3 scalp(float azimuth, float drop, float lift) { return scalp(spot(azimuth, drop), lift); }
// A point beside or below the head, at a distance from the figure's axis.
vec3 around(float azimuth, float y, float radius);

// The drop at which the hair ends.
float hairline(float azimuth);

// Hats and hair are chosen apart, so they agree on a border: a dome, tilted back, which hair stays inside and hats stay
// outside. `slope` is in degrees from the dome's axis; hats end at `hat_rim`.
constexpr float hat_tilt = 17, hat_rim = 68;
vec3 hat_dome(float azimuth, float slope, float lift);
// The point, pressed under the dome if need be.
vec3 under_hats(vec3 point);

}  // namespace Content
