#pragma once

#include <optional>

#include "platform/core/math.h"

// Hue is in degrees, saturation and brightness run from 0 to 1. A value outside its range gives nothing.
namespace Zandory::QFrame::ColorUtils {

std::optional<Vec3> HSB2RGB(float h, float s, float v);
/// From channels of 0 to 255.
std::optional<Vec3> RGB2HSB(int r, int g, int b);

}  // namespace Zandory::QFrame::ColorUtils
