/*
 * Loads and stores whole files, as raw bytes or as text. The text functions sit on the byte ones:
 * reading looks at the first bytes to choose the decoding, while writing passes the content on
 * unchanged and adds no mark. Exceptions from the byte functions stop there, so the text functions
 * need no handlers.
 */
#include "framework/file_utility.h"

#include <iconv.h>

#include <memory>

#include "platform/core/log.h"

namespace Zandory::CommonUtils::FileUtility {
namespace {

/// Converts as far as the text is well-formed.
std::string from_utf16(std::string text) {
  const iconv_t opened = iconv_open("UTF-8", "UTF-16");
  // iconv_open signals failure with -1, not null, so the test comes before the unique_ptr, which
  // would otherwise close an invalid handle.
  if (reinterpret_cast<std::intptr_t>(opened) == -1) return "";
  const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, iconv_close);

  // Twice the input is enough: two bytes of UTF-16 become at most three of UTF-8, and a four-byte
  // surrogate pair becomes four. FF FE 41 00 gets 8 bytes, leaves 7 unused and shrinks to "A".
  std::string converted(text.size() * 2, '\0');
  char* in = text.data();
  char* out = converted.data();
  std::size_t in_left = text.size();
  std::size_t out_left = converted.size();
  iconv(converter.get(), &in, &in_left, &out, &out_left);
  converted.resize(converted.size() - out_left);
  return converted;
}

}  // namespace

std::string ReadText(const std::string& filePath) {
  // A failed read ends up as "", just like an empty file; ReadBytes tells the two apart. The bytes
  // need a name because `text` only points into them.
  const Bytes bytes = ReadBytes(filePath).value_or(Bytes());
  std::string_view text = text_of(bytes);
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return from_utf16(std::string(text));
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return std::string(text);
}

std::optional<Bytes> ReadBytes(const std::string& filePath) {
  if (filePath.empty()) return std::nullopt;
  try {
    return read_file(filePath);
  } catch (const std::exception& error) {
    log_fault("read file exception => {0}", error.what());
    return std::nullopt;
  }
}

bool WriteText(const std::string& path, std::string_view content) { return WriteBytes(path, bytes_of(content)); }

bool WriteBytes(const std::string& path, ByteView content) {
  try {
    // Inside the try, since CreateFolder throws; a folder that cannot be made also ends as false.
    CreateFolder(path);
    replace_file(path, content);
    return true;
  } catch (const std::exception& error) {
    log_fault("FileUtility.WriteText() Write text exception : {}", error.what());
    return false;
  }
}

std::string CreateFolder(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  return folder;
}

bool Exists(const std::string& filePath) { return is_file(filePath); }

void DeleteFile(const std::string& filePath) { std::filesystem::remove(filePath); }

}  // namespace Zandory::CommonUtils::FileUtility
