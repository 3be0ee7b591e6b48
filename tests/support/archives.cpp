#include "support/archives.h"

#include <zip.h>

namespace Zandory {

std::string zip_of(const std::vector<ArchiveEntry>& entries) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_source_keep(memory);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, content, mode] : entries) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t entry = zip_file_add(archive, name.c_str(), source, 0);
    zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, mode << 16);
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

}  // namespace Zandory
