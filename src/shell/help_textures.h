#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/texture.h"

// Both give a texture of the picture's size. Bytes that are no picture are logged as a fault and leave it as created:
// transparent, of the size stated.
namespace Zandory::Help {

/// Created 128 by 128. Throws when the file cannot be read.
std::shared_ptr<Texture> LoadExistsImageWithPath(const std::string& ImageSavePath);

/// Null for absent bytes.
std::shared_ptr<Texture> CreateTexture(int width, int height, const std::optional<Bytes>& bytes);

}  // namespace Zandory::Help
