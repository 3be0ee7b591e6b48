// What every figure wears on its head before it is dressed.
#pragma once

#include "kit/bundle.h"
#include "kit/skeleton.h"

namespace Content {

// Adds "hair", "glasses", "earrings" and "headwear" below a root that has the head's joint and the hair's chains.
void add_hair_parts(Bundle& bundle, int root, Sex sex);

}  // namespace Content
