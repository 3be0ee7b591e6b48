/*
 * Builds and takes apart paths and resource file names as plain text with "/" as separator, and
 * prunes empty folders on disk. The device supplies the base folders, and the writable and
 * temporary paths are built on each other. Only the pruning touches the file system.
 */
#include "framework/path.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/text.h"
#include "platform/device/device.h"

namespace Zandory::QFrame::Path {
namespace {

namespace fs = std::filesystem;

std::string_view checked_resource_name(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("Resource name is invalid.");
  return name;
}

bool remove_if_empty(const fs::path& folder) {
  // symlink_status does not follow links, so a link to a folder counts as content and its target
  // is left alone.
  if (!fs::is_directory(fs::symlink_status(folder))) return false;
  bool empty = true;
  // `&=` does not short-circuit, so every entry is visited even after a file is found. With a/b
  // empty and a/c holding a file, b goes while c and a stay.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) empty &= remove_if_empty(entry);
  return empty && fs::remove(folder);
}

}  // namespace

std::string ReadOnlyPath() { return device().folders.packaged; }
std::string ReadWritePath() { return device().folders.persistent + "/orvel"; }
std::string TempPath() { return ReadWritePath() + "/temp"; }

std::string GetRegularPath(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

std::optional<std::string> GetCombinePath(std::initializer_list<std::string_view> parts) {
  if (std::empty(parts)) return std::nullopt;
  std::string joined;
  for (const std::string_view part : parts) {
    if (part.starts_with('/')) joined.clear();
    // Adds a separator only where one is lacking: "a/", "", "b" gives "a/b", and "a", "/b" gives
    // "/b".
    if (!joined.empty() && !joined.ends_with('/') && !part.empty()) joined += '/';
    joined += GetRegularPath(std::string(part));
  }
  return joined;
}

std::optional<std::string> GetRemotePath(std::initializer_list<std::string_view> parts) {
  const std::optional<std::string> path = GetCombinePath(parts);
  if (!path || contains(*path, "://")) return path;
  return replace_all("file:///" + *path, "file:////", "file:///");
}

std::string GetFileName(std::string_view filePath, bool bExtension) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole text.
  const std::string_view name = filePath.substr(filePath.rfind('/') + 1);
  // Only the last dot counts: "a.tar.gz" becomes "a.tar", ".cfg" becomes "", and a name without a
  // dot stays whole.
  return std::string(bExtension ? name : name.substr(0, name.rfind('.')));
}

std::string GetResourceNameWithSuffix(std::string_view resourceName) {
  return fmt::format("{0}.dat", checked_resource_name(resourceName));
}

std::string GetResourceNameWithCrc32AndSuffix(std::string_view resourceName, std::int32_t hashCode) {
  // The cast makes a negative hash print as its bit pattern: -1 gives "ffffffff", and 255 gives
  // "000000ff".
  return fmt::format("{0}.{1:08x}.dat", checked_resource_name(resourceName), static_cast<std::uint32_t>(hashCode));
}

bool RemoveEmptyDirectory(const std::string& directoryName) {
  if (directoryName.empty()) throw std::invalid_argument("Directory name is invalid.");
  try {
    return remove_if_empty(directoryName);
  } catch (const fs::filesystem_error&) {
    // Subfolders removed before the error stay removed.
    return false;
  }
}

}  // namespace Zandory::QFrame::Path
