#pragma once

#include <zandory/zandory.h>

#include <string_view>

namespace Zandory {

/// Hands each setting, or its default, to the part of the engine that it is for. Throws for one that cannot be used.
void configure(const ZandoryConfig& config);

/// Sends one line to the configuration's log callback.
void tell_host(const ZandoryConfig& config, ZandorySeverity severity, std::string_view line);

}  // namespace Zandory
