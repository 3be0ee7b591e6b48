// The face of a base figure.
#pragma once

#include "kit/bundle.h"
#include "kit/skeleton.h"

namespace Content {

// Adds "face", with the built-in head, brows and eyes, below the joint "head" of the figure at `root`.
void add_face_parts(Bundle& bundle, int root, Sex sex);

}  // namespace Content
