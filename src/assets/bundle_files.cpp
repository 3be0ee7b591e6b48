/*
 * Looks after bundle files on disk: unpacking archives, moving files into place, checking that
 * bundles and suits are complete, and clearing away leftovers. Temporary files live in a folder
 * inside the one for saved bundles. A suit is judged from its sorted file names, which are matched
 * to garments by the words in them, and then from the header of each garment's file. Deleting what
 * isn't there counts as done.
 */
#include "assets/bundle_files.h"

#include <array>
#include <cstring>
#include <fstream>

#include "framework/file_utility.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/storage/archive.h"
#include "shell/help.h"

namespace Zandory::Help {
namespace {

namespace fs = std::filesystem;

std::string temp_folder() { return GetBodyABSaveFolder() + "temp/"; }

void delete_in(const std::string& folder, const std::string& name) {
  // Takes only a bare file name, so that the deletion stays within `folder`. Other names and
  // missing files are passed over in silence.
  if (is_plain_name(name) && is_file(folder + name)) CommonUtils::FileUtility::DeleteFile(folder + name);
}

}  // namespace

std::string getTempDir() {
  std::string folder = temp_folder();
  std::error_code ignored;  // Writing into it will tell.
  fs::create_directories(folder, ignored);
  return folder;
}

void CopyFileToPath(const std::string& oldPath, const std::string& newPath) {
  std::error_code failure;
  // A rename needs no copying and leaves no half-written target. Whatever the reason it fails for,
  // the contents are copied instead.
  fs::rename(oldPath, newPath, failure);
  if (!failure) return;
  replace_file(newPath, read_file(oldPath));  // They may be on different volumes.
  // Comes after the new file is written, so that a failed copy leaves the old one in place.
  fs::remove(oldPath);
}

// Checks the 12 bytes that open a binary glTF file: the mark, version 2 and the total length. The
// length reveals a download that broke off: if the header says 5000 and the file has 3000 bytes,
// it isn't whole. The contents are not examined.
bool IsWholeBundle(const std::string& path) {
  std::array<char, 12> header{};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(header.data(), header.size())) return false;
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, header.data() + at, sizeof value);
    return value;
  };
  std::error_code ignored;
  // If the size can't be read, `file_size` gives the largest value of its type, which no 32-bit
  // length equals, so the answer is false.
  return std::string_view(header.data(), 4) == "glTF" && word(4) == 2 && word(8) == fs::file_size(path, ignored);
}

std::vector<std::string> file_names_in(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code unreadable;
  for (const auto& entry : fs::directory_iterator(folder, unreadable)) {
    if (is_file(entry)) names.push_back(entry.path().filename());
  }
  // Directories are listed in no fixed order. Sorting makes the choice in `suit_files`, where the
  // first match stays, the same each time.
  std::ranges::sort(names);
  return names;
}

TextMap suit_files(const std::vector<std::string>& names) {
  // The word to look for in a file name, then the key to file it under. Rows are tried in order,
  // so a name with both "bottoms" and "shoes" in it counts as bottoms.
  constexpr std::pair<const char*, const char*> key_of_word[] = {
      {"bottoms", "bottoms"}, {"shoes", "shoes"}, {"tops", "tops"}, {"body_all", "bodyTX"}};
  TextMap files;
  for (const std::string& name : names) {
    if (name.empty() || name.ends_with("meta")) continue;
    const auto* match =
        std::ranges::find_if(key_of_word, [&](const auto& entry) { return contains(name, entry.first); });
    if (match != std::end(key_of_word)) files.insert({match->second, name});  // The first of each stays.
  }
  return files;
}

bool IsWholeSuit(const std::string& folder) {
  const TextMap files = suit_files(file_names_in(folder));
  // Each required garment needs a file and that file must be whole; one missing or cut short fails
  // the suit.
  return std::ranges::all_of(suit_garment_keys, [&](const char* key) {
    return files.count(key) > 0 && IsWholeBundle(folder + "/" + files.at(key));
  });
}

void DelBadFile(const std::string& name) { delete_in(temp_folder(), name); }

void DelAssetBundleWithSaveName(const std::string& saveBundleName) { delete_in(GetBodyABSaveFolder(), saveBundleName); }

void DelAllTempFile() {
  std::error_code ignored;  // What cannot go now goes at the next start.
  fs::remove_all(temp_folder(), ignored);
}

// Meant for a time when no download or unpacking is under way, as it deletes the temporary folder
// and partly unpacked folders whoever is using them.
void ClearInterruptedWork() {
  DelAllTempFile();
  const std::string bundles = GetBodyABSaveFolder();
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(bundles, ignored)) {
    if (entry.path().filename().string().starts_with(unpacking_prefix)) fs::remove_all(entry.path(), ignored);
  }
  for (const std::string& folder : {device().folders.persistent, GetCurrentUserInfoFolder(), bundles}) {
    clear_drafts(folder);
  }
}

int Unzip(const std::string& zipPath, const std::string& outPath, std::span<int> progess) {
  int code = -1;
  guarded("Unpacking", [&] {
    const int files = unpack_archive(zipPath, outPath);
    if (!progess.empty()) progess.front() = files;
    // Reached only if unpacking got through, so the result is 1 on success and otherwise stays -1.
    // The file count is written just when the caller passed room for it.
    code = 1;
  });
  log_error("{}", code);
  return code;
}

}  // namespace Zandory::Help
