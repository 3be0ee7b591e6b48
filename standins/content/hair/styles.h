// The hairstyles, in the figure's space.
#pragma once

#include "kit/mesh.h"

namespace Content {

Mesh long_waves();
Mesh bob();
Mesh twin_tails();
Mesh ponytail();
Mesh low_buns();
Mesh braids();

Mesh tousled();
Mesh quiff();
Mesh spikes();
Mesh curtains();
Mesh curls();
Mesh crop();

}  // namespace Content
