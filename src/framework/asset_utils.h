#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The ordered patterns through which item files are found. In a pattern, "?" stands for the name looked for.
namespace Zandory::QFrame::AssetUtils {

std::vector<std::string> SearchPaths();

/// False, changing nothing, when the pattern is there already.
bool AddSearchPath(const std::string& path, bool front = false);
bool RemoveSearchPath(const std::string& path);
void ClearSearchPath();

/// The first file or folder that a pattern gives; "" when there is none.
std::string FindFile(std::string_view fileName);

}  // namespace Zandory::QFrame::AssetUtils
