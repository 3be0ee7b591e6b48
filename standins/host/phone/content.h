#pragma once

#include <filesystem>
#include <vector>

namespace Zandory::Host {

/// The generated content, beside the folder of the running program.
std::filesystem::path content_folder();

/// What one of the content's folders holds, in order of name.
std::vector<std::filesystem::path> content_in(const std::filesystem::path& folder);

/// Puts the built-in items into the app's bundle folder, as an app does when it is installed or updated.
void install_built_in_items(const std::filesystem::path& bundle_folder);

}  // namespace Zandory::Host
