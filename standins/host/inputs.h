// What the host checks of the files that stand in for the phone's camera and microphone, before the engine starts.
#pragma once

#include <optional>
#include <string>

namespace Zandory::Host {

/// Why the file cannot be the camera, if it cannot: it holds no picture or video that can be decoded. A capture
/// device passes unopened, as opening one may take its frames from whoever else uses it.
std::optional<std::string> unusable_camera(const std::string& path);

/// Why the file cannot be the microphone, if it cannot: it is no WAV file.
std::optional<std::string> unusable_microphone(const std::string& path);

}  // namespace Zandory::Host
