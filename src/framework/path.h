#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Zandory::QFrame::Path {

/// The packaged data.
std::string ReadOnlyPath();
std::string ReadWritePath();
std::string TempPath();

/// With every "\" turned into "/".
std::string GetRegularPath(std::string path);

/// Joins with "/"; an empty part adds nothing, and one that begins with "/" starts afresh. Nothing for no parts.
std::optional<std::string> GetCombinePath(std::initializer_list<std::string_view> parts);

/// The joined parts as a URL: "file:///..." unless they are one already.
std::optional<std::string> GetRemotePath(std::initializer_list<std::string_view> parts);

/// The last element of the path.
std::string GetFileName(std::string_view filePath, bool bExtension);

/// These throw for an empty name.
std::string GetResourceNameWithSuffix(std::string_view resourceName);
std::string GetResourceNameWithCrc32AndSuffix(std::string_view resourceName, std::int32_t hashCode);

/// Removes the folders, this one and below, that hold no files; true when this one went. Throws for an empty name.
bool RemoveEmptyDirectory(const std::string& directoryName);

}  // namespace Zandory::QFrame::Path
