#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace Zandory {

struct ArchiveEntry {
  std::string name;
  std::string content;
  mode_t mode = S_IFREG | 0644;
};

/// The bytes of a zip archive with exactly these entries, however hostile.
std::string zip_of(const std::vector<ArchiveEntry>& entries);

}  // namespace Zandory
