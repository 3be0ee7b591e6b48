// The measurements of each sex, from which the body and everything it wears is cut.
#pragma once

#include "kit/mesh.h"
#include "kit/skeleton.h"

namespace Content {

// A trunk or a leg as a stack of rounded sections.
struct Column {
  Curve<vec4> sections;  // by height: half width, z of the front, z of the back, x of the middle
  float squareness;      // 2 is an ellipse

  // The point `room` above the skin. The angle is 0 at the front and grows towards +x.
  vec3 at(float y, float angle, float room = 0) const;
  vec3 middle(float y) const;
};

struct Physique {
  Column trunk;
  Column leg;        // the left one, with its foot
  Curve<float> arm;  // the radius, by distance from the shoulder
};

const Physique& physique(Sex sex);

// The joints that the skin follows at a place on the trunk, the left leg or the left arm.
Weights trunk_weights(vec3 position);
Weights leg_weights(float y);
Weights arm_weights(float from_shoulder);

}  // namespace Content
