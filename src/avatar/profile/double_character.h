#pragma once

#include "platform/core/component.h"

namespace Zandory {

class AssembleDoubleCharacter final : public Component {};

}  // namespace Zandory
