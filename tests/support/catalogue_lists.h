#pragma once

#include <fmt/format.h>

#include <string>

namespace Zandory {

/// The entries of a long catalogue list, 42 bytes each with the comma between them: 3 million make 126 MB.
inline std::string many_entries(std::size_t count) {
  std::string list;
  list.reserve(count * 42);
  for (std::size_t i = 0; i < count; ++i) list += fmt::format(R"({{"res_name":"i{:09}","lock_type":"0"}},)", i);
  if (!list.empty()) list.pop_back();
  return list;
}

}  // namespace Zandory
