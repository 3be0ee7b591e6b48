/*
 * Reads zip archives through libzip, with an `Unpacker` opened for each call. Listing and
 * unpacking check every entry's name, and whatever is extracted counts against one limit on bytes.
 * Unpacking goes into a draft folder beside the target, which is moved into place at the end.
 * `check_archive` takes the same path without writing, so that both refuse the same archives.
 */
#include "platform/storage/archive.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include <functional>
#include <memory>
#include <optional>

namespace Zandory {
namespace {

namespace fs = std::filesystem;

constexpr zip_int64_t most_entries = 4096;
constexpr std::size_t piece_size = 64 << 10;

class Unpacker {
 public:
  // `zip_discard` closes the archive without writing anything back. A failed open gives null, for
  // which the deleter is not called.
  Unpacker(const fs::path& archive, std::uint64_t limit)
      : path_(archive), zip_(zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard), room_(limit) {
    if (!zip_) refuse("is not a zip archive");
  }

  /// Without a folder it only reads everything, as unpacking would.
  int unpack(const std::optional<fs::path>& folder) {
    const zip_int64_t entries = zip_get_num_entries(zip_.get(), 0);
    if (entries > most_entries) refuse("has too many entries");
    int files = 0;
    for (zip_int64_t entry = 0; entry < entries; ++entry) {
      const fs::path target = folder.value_or(fs::path()) / checked_name(entry);
      if (folder) fs::create_directories(target.parent_path());
      // A folder's entry such as "a/b/" has no file name. Its parent path is "a/b", so the folder
      // has just been made and nothing is left to extract.
      if (!target.has_filename()) continue;
      if (folder) {
        OutputFile file(target);
        extract(entry, [&](ByteView piece) { file.append(piece); });
        file.sync();
      } else {
        extract(entry, [](ByteView) {});
      }
      ++files;
    }
    // An archive of nothing but folders ends here too.
    if (files == 0) refuse("holds no file");
    return files;
  }

  std::vector<std::string> names() const {
    std::vector<std::string> names;
    const zip_int64_t entries = zip_get_num_entries(zip_.get(), 0);
    if (entries > most_entries) refuse("has too many entries");
    for (zip_int64_t entry = 0; entry < entries; ++entry) names.push_back(checked_name(entry));
    return names;
  }

  Bytes read(const std::string& name) {
    const zip_int64_t entry = zip_name_locate(zip_.get(), name.c_str(), 0);
    if (entry < 0) refuse("does not hold " + name);
    Bytes bytes;
    extract(entry, [&](ByteView piece) { bytes.insert(bytes.end(), piece.begin(), piece.end()); });
    return bytes;
  }

 private:
  [[noreturn]] void refuse(std::string_view why) const {
    throw std::runtime_error(fmt::format("{} {}", path_.string(), why));
  }

  /// A folder's name ends in "/".
  std::string checked_name(zip_int64_t entry) const {
    const char* name = zip_get_name(zip_.get(), entry, 0);
    if (!name || !stays_inside(name)) refuse("has an entry that leads out of its folder");
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip_.get(), entry, 0, &system, &attributes);
    // Unix keeps the file mode in the upper 16 bits: 0xA1FF0000 shifted gives 0xA1FF, octal
    // 120777, a link. Other systems use these bits differently, hence the test of `system`.
    if (system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16)) refuse("holds a link");
    return name;
  }

  /// Counts the bytes that come out, since the sizes an archive states may be lies.
  void extract(zip_int64_t entry, const std::function<void(ByteView)>& take) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(zip_.get(), entry, 0), zip_fclose);
    if (!source) refuse("is damaged");
    Bytes piece(piece_size);
    while (const zip_int64_t count = zip_fread(source.get(), piece.data(), piece.size())) {
      // Has to precede the cast, which would turn -1 into a huge number and report damage as
      // excess size.
      if (count < 0) refuse("is damaged");
      if (static_cast<std::uint64_t>(count) > room_) refuse("is too large");
      room_ -= count;
      take(ByteView(piece).first(count));
    }
  }

  fs::path path_;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip_;
  std::uint64_t room_;
};

/// One step, unless the folder is there already; what else it holds then stays.
void move_into(const fs::path& source, const fs::path& target) {
  if (!is_folder(source) || !is_folder(target)) return fs::rename(source, target);
  // The entries are listed before the first is moved, since changing a folder during iteration
  // leaves it open what the iterator returns.
  for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(source), {})) {
    move_into(entry, target / entry.filename());
  }
  // Succeeds only on an empty folder, which it is once all its entries have moved.
  fs::remove(source);
}

}  // namespace

int unpack_archive(const fs::path& archive, const fs::path& folder, std::uint64_t limit) {
  // Evens out a trailing slash, so that "items" and "items/" both give "items" and the file name
  // used next is not empty.
  const fs::path target = (folder / "").parent_path();
  // "/data/items" is drafted in "/data/.unpacking-items". Being in the same parent folder lets a
  // rename finish the job.
  const fs::path draft = target.parent_path() / (std::string(unpacking_prefix) + target.filename().string());
  try {
    // Clears what an interrupted run may have left, or its files would end up in the target.
    fs::remove_all(draft);
    const int files = Unpacker(archive, limit).unpack(draft);
    move_into(draft, target);
    return files;
  } catch (...) {
    std::error_code ignored;
    // The form with an error code does not throw, so a failed clean-up cannot replace the error
    // that is being passed on.
    fs::remove_all(draft, ignored);
    throw;
  }
}

void check_archive(const fs::path& archive, std::uint64_t limit) { Unpacker(archive, limit).unpack(std::nullopt); }

std::vector<std::string> archived_names(const fs::path& archive) {
  // The limit plays no part here, as `names` extracts nothing.
  return Unpacker(archive, largest_unpacked_archive).names();
}

Bytes read_archived_file(const fs::path& archive, const std::string& name) {
  return Unpacker(archive, largest_unpacked_archive).read(name);
}

}  // namespace Zandory
