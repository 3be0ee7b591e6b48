// Glasses, earrings and headwear, in the figure's space and bound to the head.
#pragma once

#include "kit/mesh.h"

namespace Content {

Mesh round_glasses();
Mesh square_glasses();
Mesh cat_eye_glasses();
Mesh heart_glasses();
Mesh pilot_glasses();

Mesh pearl_earrings();
Mesh hoop_earrings();
Mesh star_earrings();
Mesh cherry_earrings();
Mesh stud_earrings();
Mesh ring_earrings();
Mesh spike_earrings();

Mesh beanie();
Mesh sun_hat();
Mesh cat_ears();
Mesh crown();
Mesh backward_cap();
Mesh headphones();

}  // namespace Content
