#include "support/archives.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>

namespace Zandory {

std::string zip_of(const std::vector<ArchiveEntry>& entries) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_source_keep(memory);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, content, mode, compressed] : entries) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t entry = zip_file_add(archive, name.c_str(), source, 0);
    zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, mode << 16);
    if (!compressed) zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0);
  }
  zip_close(archive);

  zip_stat_t status;
  zip_source_stat(memory, &status);
  std::string bytes(status.size, '\0');
  zip_source_open(memory);
  zip_source_read(memory, bytes.data(), bytes.size());
  zip_source_close(memory);
  zip_source_free(memory);
  return bytes;
}

std::string gzip_of(const std::string& bytes) {
  const auto word = [](std::uint32_t value, int size) {
    std::string text;
    for (int i = 0; i < size; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
  };
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  std::string stream("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10);
  constexpr std::size_t block = 65535;
  for (std::size_t start = 0; start == 0 || start < bytes.size(); start += block) {
    const std::size_t length = std::min(block, bytes.size() - start);
    stream += static_cast<char>(start + block >= bytes.size());
    stream += word(length, 2) + word(~length & 0xFFFF, 2) + bytes.substr(start, length);
  }
  return stream + word(~crc, 4) + word(bytes.size(), 4);
}

}  // namespace Zandory
