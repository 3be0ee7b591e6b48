#pragma once

#include "platform/render/camera.h"

// Pieces of scene data that several scenes are made of.
namespace Zandory {

/// The main camera, at a place and looking along +z, in front of a backdrop that shades from one colour to another.
Camera& add_stage_camera(Vec3 position, float field_of_view, Color top, Color bottom);

/// A soft shadow on the ground at the origin of `parent`, for a figure to stand on.
Object& add_ground_shadow(Object& parent, float radius = 0.42f);

/// The vertical field of view that shows at least what `at_9_by_16` does on a screen of that shape.
float fitted_field_of_view(float at_9_by_16);

}  // namespace Zandory
