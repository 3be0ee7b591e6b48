#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Zandory {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view text_of(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// The whole of a regular file of at most 512 MiB. Throws `std::system_error`, naming the path.
Bytes read_file(const std::filesystem::path& path);

/// Creates or replaces a file in one step: however the write fails or is cut off, the old content stays whole. The
/// folder must exist. Throws `std::system_error`, naming the path.
void replace_file(const std::filesystem::path& path, ByteView content);

/// Deletes, in the folder and those below it, the drafts that `replace_file` left when its process was killed. Those
/// of processes still running stay.
void clear_drafts(const std::filesystem::path& folder);

/// A file that is written piece by piece, from empty. All of it throws `std::system_error`, naming the path.
class OutputFile {
 public:
  explicit OutputFile(std::filesystem::path path);
  OutputFile(const OutputFile&) = delete;
  ~OutputFile();

  void append(ByteView content);
  /// Returns once the content would survive a loss of power.
  void sync();

 private:
  std::filesystem::path path_;
  int descriptor_;
};

/// Whether a folder joined with this path from outside names something within that folder.
bool stays_inside(std::string_view relative);
/// The same, for something directly in the folder.
bool is_plain_name(std::string_view name);

/// False, too, for a path that cannot be looked at.
bool is_file(const std::filesystem::path& path);
bool is_folder(const std::filesystem::path& path);

}  // namespace Zandory
