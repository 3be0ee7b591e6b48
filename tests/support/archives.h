#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace Zandory {

struct ArchiveEntry {
  std::string name;
  std::string content;
  mode_t mode = S_IFREG | 0644;
  bool compressed = true;
};

/// The bytes of a zip archive with exactly these entries, however hostile.
std::string zip_of(const std::vector<ArchiveEntry>& entries);

/// The bytes as a gzip stream, in stored blocks.
std::string gzip_of(const std::string& bytes);

}  // namespace Zandory
