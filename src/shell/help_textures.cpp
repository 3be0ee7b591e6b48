/*
 * Turns encoded picture bytes, read from a path or handed in, into mipmapped textures, and logs
 * how long the path version took to read and decode together.
 */
#include "shell/help_textures.h"

#include "platform/core/clock.h"
#include "shell/help.h"

namespace Zandory::Help {

std::shared_ptr<Texture> LoadExistsImageWithPath(const std::string& ImageSavePath) {
  const double began = engine_clock().time();
  // A file that cannot be read throws here, so no time is logged for it.
  const std::shared_ptr<Texture> texture = CreateTexture(128, 128, read_file(ImageSavePath));
  DebugLog(fmt::format("IO加载用时:{}", engine_clock().time() - began));
  return texture;
}

std::shared_ptr<Texture> CreateTexture(int width, int height, const std::optional<Bytes>& bytes) {
  if (!bytes) return nullptr;
  try {
    return std::make_shared<Texture>(decode_image(*bytes), Sampling{.mipmaps = true});
  } catch (const ImageError& error) {
    log_fault("A picture cannot be decoded: {}", error.what());
    return std::make_shared<Texture>(Image({width, height}));
  }
}

}  // namespace Zandory::Help
