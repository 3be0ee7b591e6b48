#pragma once

#include <string>

/// The content server's API.
namespace Zandory::ZandoryInterface {

inline constexpr char APP_VESION[] = "1.0";

/// The base of every relative request path, ending in "/".
std::string& BaseURL();

}  // namespace Zandory::ZandoryInterface

namespace Zandory::Help {

/// Takes `ZandoryInterface::BaseURL` from the host. Throws, leaving it as it was, when the host has no answer.
void GetRootUrl();

inline std::string GetclientVersion() { return ZandoryInterface::APP_VESION; }

}  // namespace Zandory::Help
