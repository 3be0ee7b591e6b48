#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"

namespace Zandory {

inline constexpr std::uint64_t largest_unpacked_archive = std::uint64_t{256} << 20;
/// Begins the name of the folder that an archive is unpacked into, beside its target, until it is complete.
inline constexpr std::string_view unpacking_prefix = ".unpacking-";

/// Unpacks a zip archive into a folder, all or nothing: a new folder appears only once it is complete. Gives the number
/// of files. Throws for an archive that is damaged, holds no file or more than `limit` bytes, or has an entry that is a
/// link or leads out of the folder.
int unpack_archive(const std::filesystem::path& archive, const std::filesystem::path& folder,
                   std::uint64_t limit = largest_unpacked_archive);

/// Throws for an archive that `unpack_archive` would refuse.
void check_archive(const std::filesystem::path& archive, std::uint64_t limit = largest_unpacked_archive);

/// The names of a zip archive's entries, as it stores them: a folder's ends in "/". Throws for what is no archive.
std::vector<std::string> archived_names(const std::filesystem::path& archive);

/// One file of a zip archive. Throws when it is missing, damaged or larger than `largest_unpacked_archive`.
Bytes read_archived_file(const std::filesystem::path& archive, const std::string& name);

}  // namespace Zandory
