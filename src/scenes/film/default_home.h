#pragma once

#include <string>

#include "platform/core/component.h"

namespace Zandory {

namespace Help {

/// The description of a home with the packaged wall and floor and nobody in it, as compact JSON.
std::string GetDefalutHomeJsonStr();

}  // namespace Help

/// Marks an object of an animated picture. It has no behaviour.
class GetGifData final : public Component {};

}  // namespace Zandory
