/*
 * Turns a request text or a picture file into a value ready for use. A JsonError or ImageError is
 * caught here and logged, so callers just test for an empty result.
 */
#include "scenes/photobooth/booth_input.h"

#include "framework/file_utility.h"
#include "framework/json_records.h"
#include "platform/core/log.h"

namespace Zandory::PhotoBooth {

std::optional<TextMap> read_request(const std::string& json, std::initializer_list<const char*> keys) {
  try {
    TextMap request = parse_record<TextMap>(json);
    for (const char* key : keys) {
      // Thrown into the handler below, so a missing key ends like malformed JSON. A key with an
      // empty text passes.
      if (request.count(key) == 0) throw JsonError(fmt::format("it has no \"{}\"", key));
    }
    return request;
  } catch (const JsonError& error) {
    log_fault("A request to the photo booth cannot be read: {}", error.what());
    return std::nullopt;
  }
}

std::shared_ptr<Texture> read_picture(const std::string& path, const char* complaint) {
  try {
    if (const std::optional<Bytes> bytes = CommonUtils::FileUtility::ReadBytes(path)) {
      return std::make_shared<Texture>(decode_photo(*bytes), Sampling{.mipmaps = true});
    }
  } catch (const ImageError& error) {
    // Goes on to the complaint below, so a decoding failure logs two faults and an unreadable file
    // one.
    log_fault("{} cannot be decoded: {}", path, error.what());
  }
  log_fault("{}", complaint);
  return nullptr;
}

}  // namespace Zandory::PhotoBooth
