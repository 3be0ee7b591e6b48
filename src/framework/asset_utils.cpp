/*
 * Keeps one global list of search patterns and tries them in order, so an earlier pattern wins
 * over a later one.
 */
#include "framework/asset_utils.h"

#include <algorithm>

#include "platform/core/global.h"
#include "platform/core/text.h"
#include "platform/storage/files.h"

namespace Zandory::QFrame::AssetUtils {
namespace {

struct Patterns {
  std::vector<std::string> searchPaths;
};

std::vector<std::string>& patterns() { return global<Patterns>().searchPaths; }

}  // namespace

// Returns a copy, so changing the result leaves the search order alone.
std::vector<std::string> SearchPaths() { return patterns(); }

bool AddSearchPath(const std::string& path, bool front) {
  if (std::ranges::count(patterns(), path) > 0) return false;
  patterns().insert(front ? patterns().begin() : patterns().end(), path);
  return true;
}

bool RemoveSearchPath(const std::string& path) { return std::erase(patterns(), path) > 0; }

void ClearSearchPath() { patterns().clear(); }

std::string FindFile(std::string_view fileName) {
  if (fileName.empty()) return "";
  for (const std::string& pattern : patterns()) {
    // The pattern "items/?.json" and the name "hat" give "items/hat.json". Every "?" in the
    // pattern is replaced.
    std::string candidate = replace_all(pattern, "?", fileName);
    if (is_file(candidate) || is_folder(candidate)) return candidate;
  }
  return "";
}

}  // namespace Zandory::QFrame::AssetUtils
