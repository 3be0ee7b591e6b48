#pragma once

#include <string>

#include "platform/core/routine.h"

/// Small things that the tracking components share.
namespace Zandory::Util {

/// Two phones have a camera mounted upside down: this one its rear camera, and the next its front one.
bool isNexus5X();
bool isNexus6();

/// The packaged data as a URL.
std::string GetPackagedDataPath();

inline const Wait endOfFrame = end_of_frame();

}  // namespace Zandory::Util
