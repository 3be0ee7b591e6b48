#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/render/image.h"

namespace Zandory {

/// The share of pixels in which two pictures plainly differ; 1 when their sizes do.
float difference(const Image& a, const Image& b);

/// Compares with tests/golden/NAME.png, forgiving the edges that another driver would draw differently. A picture that
/// does not match is written to the temporary folder; with ZANDORY_UPDATE_GOLDEN set it replaces the golden one.
testing::AssertionResult matches_golden(const Image& image, const std::string& name);

}  // namespace Zandory
